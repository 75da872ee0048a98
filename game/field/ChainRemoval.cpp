/*
 * Carries out an accepted chain by reading the marks left on the grid. Bonuses go off first and
 * can strike further cells, so the steps after them (obstacles, tile layers, score, break effects)
 * see the whole removal. ScoreChain has to run before the score text and the wildcard meter, which
 * both read the last chain's score. The chips stay in the grid throughout, so AddCutForRemoval can
 * still count the marked cells when the removal ends.
 */
#include "game/field/ChainRemoval.h"

#include <string>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/BonusStrikes.h"
#include "game/field/BreakEffectNames.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"
#include "game/field/ObstacleHits.h"
#include "game/state/PraiseText.h"

namespace {

const std::string BonusSoundPrefix = "apply_bonus";
const std::string BonusSoundExtension = ".ogg";
constexpr int BreakEffectLayer = 3;
constexpr char WildcardBreakCharacter = 'a';
constexpr char OtherBreakCharacter = '0';
constexpr float WildcardMeterHoldMs = 500.0f;

// Chips are broken in the look of the set they are shown with: its name's first character.
char BreakCharacter(int chipKind) {
  if (chipKind == WildcardChip) return WildcardBreakCharacter;
  if (chipKind < 0 || chipKind >= CurrentLevel.ColourCount()) return OtherBreakCharacter;
  int row = GameFieldAssets->ChipSetRow(chipKind);
  // The row is checked before it indexes Subset, and the name before front(), which is undefined
  // on an empty string.
  if (row < 0 || row >= CurrentLevel.ColourCount() || CurrentLevel.Subset[row].empty()) return OtherBreakCharacter;
  return CurrentLevel.Subset[row].front();
}

std::u16string Decimal(int value) {
  std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

void RunRemoval(Field& field) {
  if (field.HasTutorialStep()) GameFieldEffects->RemoveTutorialPointers();
  // Cleared before the bonuses go off, because PlayBonusSounds reads these flags at the end and
  // would otherwise repeat kinds from an earlier removal.
  field.BonusUsed.fill(false);
  ApplyBonuses(field);
  SpawnStrikeLightnings(field);
  HitObstacles(field, false);
  StrikeTileLayers(field);
  ScoreChain(field);
  BreakChipEffects(field);
  ShowChainScoreText(field, true);
  ResetWildcardMeter();
  TickObstacleMoves(field);
  // DetonateRun exempts a single removal from the move count: it is read here and cleared right
  // after, while NoMoveCount is left as it is.
  if (!field.NoMoveCount && !field.DetonateRun) ++CurrentLevel.MovesUsed;
  field.DetonateRun = false;
  GameFieldAssets->PlayTilesMatchSound();
  PlayBonusSounds(field);
}

void AddCutForRemoval(Field& field) {
  std::vector<int> counts;
  CountCut(field, counts);
  CurrentLevel.AddCutCounts(counts);
}

void StrikeTileLayers(Field& field) {
  for (Tile& tile : field.Grid) {
    if (!tile.IsMarked() || tile.TileLayers < 1) continue;
    // The effect is named before the decrement: a cell with 2 layers shows "Break Tile 2" and
    // keeps 1. A marked cell loses one layer per removal, however many strikes hit it.
    GamePresentation->SpawnCellParticles(BreakTileEffectName(tile.TileLayers), tile.Position, BreakEffectLayer);
    --tile.TileLayers;
  }
}

// The score is given both the chain's length and the count of removed cells, while the statistics
// take bonuses and wildcards from the chain's own cells only.
void ScoreChain(Field& field) {
  int removed = CountMarked(field, MarkClass::Removed);
  std::vector<Cell> chain;
  CollectMarked(field, MarkClass::Chain, chain);
  int length = static_cast<int>(chain.size());
  CurrentLevel.AddChainScore(length, removed);
  std::array<int, BonusSlotCount> bonusCounts{};
  for (Cell cell : chain) {
    const Tile& tile = field.At(cell);
    if (CarriesBonus(tile)) ++bonusCounts[tile.BonusKind];
    if (tile.ChipKind == WildcardChip) ++bonusCounts[WildcardSlot];
  }
  GameStatistics->RecordChain(length, bonusCounts);
}

void CountCut(const Field& field, std::vector<int>& counts) {
  int colours = CurrentLevel.ColourCount();
  // With 5 colours the list has 15 entries: bonus kind 2 goes to entry 5 + 2 = 7 and wildcards to
  // 5 + 9 = 14. A coloured chip with a bonus counts in both parts.
  counts.assign(colours + BonusSlotCount, 0);
  for (const Tile& tile : field.Grid) {
    if (!tile.IsMarked()) continue;
    if (tile.ChipKind >= 0 && tile.ChipKind < colours) ++counts[tile.ChipKind];
    if (tile.ChipKind == WildcardChip) ++counts[colours + WildcardSlot];
    if (CarriesBonus(tile)) ++counts[colours + tile.BonusKind];
  }
}

void BreakChipEffects(const Field& field) {
  for (const Tile& tile : field.Grid) {
    if (!tile.IsMarked()) continue;
    GamePresentation->SpawnCellParticles(BreakChipEffectName(BreakCharacter(tile.ChipKind)), tile.Position,
                                         BreakEffectLayer);
  }
}

void ShowChainScoreText(const Field& field, bool withPraise) {
  std::u16string text;
  if (withPraise) {
    std::vector<Cell> chain;
    CollectMarked(field, MarkClass::Chain, chain);
    if (PickPraiseText(static_cast<int>(chain.size()), CurrentLevel.LastChainScore, text)) {
      text += u'\n';
      GameFieldAssets->PlayWowSound();
    }
  }
  text += Decimal(CurrentLevel.LastChainScore);
  if (field.Head.IsValid()) GameFieldEffects->SpawnScoreText(text, field.At(field.Head).Position);
}

void ResetWildcardMeter() {
  int step = GameplaySettings.WildcardScoreStep();
  // With a step of 1000, a score of 2350 and a last chain worth 200, 2150 % 1000 = 150 gives 0.15.
  // The step must not be zero.
  float held = static_cast<float>((CurrentLevel.Score - CurrentLevel.LastChainScore) % step) / static_cast<float>(step);
  GameFieldScene->SetWildcardMeter({held, held, WildcardMeterHoldMs, WildcardMeterHoldMs});
}

void PlayBonusSounds(const Field& field) {
  for (int kind = RowLineBonus; kind <= LastBonusKind; ++kind) {
    // A kind sounds once, however many bonuses of it went off.
    if (field.BonusUsed[kind]) GamePresentation->PlaySound(BonusSoundPrefix + std::to_string(kind) + BonusSoundExtension);
  }
}
