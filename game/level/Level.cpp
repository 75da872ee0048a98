/*
 * Runs the rules of one attempt at a level: drawing colours, filling the grid, scoring chains,
 * counting collected chips and judging goals and limits. PrepareLevel builds the spawn table and
 * sizes the target lists, ParseField fills the grid, and StartLevelOnField then records the
 * starting counts that the progress figures divide by. During play, chains change the score and
 * cut counters, while the goal and progress methods only read them. Count lists share one layout
 * throughout, the colours first and the bonus slots after them.
 */
#include "game/level/Level.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/state/Booster.h"

namespace {

constexpr int PerMille = 1000;
constexpr int ScoreRounding = 50;
const std::string StarReachedSound = "star_achieved_field.ogg";

// Splits a row at spaces and drops empty pieces, so two spaces in a row do not shift the later
// cells by a column.
int CountCodes(const std::string& row, std::vector<std::string>& codes) {
  codes.clear();
  std::size_t start = 0;
  while (start < row.size()) {
    std::size_t end = row.find(' ', start);
    if (end == std::string::npos) end = row.size();
    std::string code = row.substr(start, end - start);
    TrimLeft(code);
    TrimRight(code);
    if (!code.empty()) codes.push_back(code);
    start = end + 1;
  }
  return static_cast<int>(codes.size());
}

// Lets lists shorter than the colour or slot count stand for zeros, so callers need no size checks
// of their own.
int ValueAt(const std::vector<int>& values, std::size_t index) { return index < values.size() ? values[index] : 0; }

}  // namespace

// Sizes CutPerColour by the current Subset, so PrepareLevel has to size it again once a new level
// has been read. The starting counts are left alone here; StartLevelOnField sets them.
void Level::ResetLevel() {
  Elapsed = 0.0f;
  MovesUsed = 0;
  Score = 0;
  LastChainScore = 0;
  BombMeter = 0;
  LastBombCount = 0;
  CutPerColour.assign(Subset.size(), 0);
  CutPerBonus.fill(0);
  AddEndLevelBonus = true;
  Session.ResetKeepingLevel();
  NewBestBonusGiven = false;
  EndLevelMoneyPaid = 0;
}

// Sums in 64 bits because weights come straight from the level file and could overflow an int.
// PrepareLevel divides by this sum, so it must be above 0.
bool Level::HasUsableSpawnWeights() const {
  std::int64_t sum = 0;
  for (int weight : Random) sum += weight;
  return !Random.empty() && sum > 0;
}

bool Level::PrepareLevel() {
  SpawnTable.clear();
  bool usable = HasUsableSpawnWeights();
  if (usable) {
    std::int64_t sum = 0;
    for (int weight : Random) sum += weight;
    int cumulative = 0;
    for (int weight : Random) {
      // The product is taken in 64 bits before the division, which rounds down: weights 1, 1, 1
      // add 333 each and give 333, 666, 999.
      cumulative += static_cast<int>(static_cast<std::int64_t>(weight) * PerMille / sum);
      SpawnTable.push_back(cumulative);
    }
    // Closes the gap left by rounding. Without it a draw of 999 in that example would match no
    // colour.
    SpawnTable.back() = PerMille;
  }
  std::size_t colours = Subset.size();
  CutPerColour.assign(colours, 0);
  // Target lists only grow. Extra entries from a longer list do no harm, since the loops stop at
  // the colour or slot count.
  if (ChipsToCut.size() < colours) ChipsToCut.resize(colours, 0);
  CutPerBonus.fill(0);
  if (BonusesToCut.size() < BonusSlotCount) BonusesToCut.resize(BonusSlotCount, 0);
  if (Rows.size() < FieldRows) Rows.resize(FieldRows);
  return usable;
}

// Takes the first entry above the draw: with 500, 500, 1000 a draw of 499 gives colour 0 and 500
// gives colour 2. Colour 1, of weight 0, is never drawn.
int Level::SpawnColour() const {
  int draw = GameRandom.Next() % PerMille;
  for (std::size_t i = 0; i < SpawnTable.size(); ++i) {
    if (draw < SpawnTable[i]) return static_cast<int>(i);
  }
  return static_cast<int>(SpawnTable.size());
}

// Clearing comes first because rows may be short or missing; the cells they do not reach stay
// cleared. Codes and rows beyond the field size are ignored.
void Level::ParseField(TileGrid& grid) const {
  for (Tile& tile : grid) tile.Clear();
  std::vector<std::string> codes;
  int rows = std::min(static_cast<int>(Rows.size()), FieldRows);
  for (int row = 0; row < rows; ++row) {
    int columns = std::min(CountCodes(Rows[row], codes), FieldColumns);
    for (int column = 0; column < columns; ++column) GridTile(grid, row, column).Parse(codes[column], *this);
  }
}

void Level::StartLevelOnField(const TileGrid& grid) {
  ResetLevel();
  StartLayers.fill(0);
  int chips = 0;
  for (const Tile& tile : grid) {
    if (!tile.IsCell()) continue;
    // The clamp keeps the index inside the array, so a cell with more than 3 layers counts as one
    // with 3.
    ++StartLayers[std::clamp(tile.TileLayers, 0, LayerCounts - 1)];
    if (tile.HasChip()) ++chips;
  }
  // At least 1, because ClearChipsProgress divides by it.
  StartChips = std::max(chips, 1);
}

// The chain's own points are rounded up to a whole number and then to the nearest 50, and the
// other removed cells add the plain tile score. With n 3, t 5, 10 per tile and a multiplier of
// 1.5, the chain's 45 becomes 50 and two more cells add 20, giving 70.
int Level::ChainScore(int n, int t) const {
  int perTile = GameplaySettings.ScorePerTileValue();
  float chainPoints = static_cast<float>(n) * static_cast<float>(perTile) * GameplaySettings.TilesMultiplier(n);
  int rounded = static_cast<int>(std::ceil(chainPoints));
  return (t - n) * perTile + ScoreRounding * ((rounded + ScoreRounding / 2) / ScoreRounding);
}

// Compares the stars before and after adding the score, so each rise is announced once. A chain
// that passes two thresholds at once plays one sound and shows only the higher star level.
void Level::AddChainScore(int n, int t) {
  int oldStars = StarLevel(Score);
  LastChainScore = ChainScore(n, t);
  Score += LastChainScore;
  int newStars = StarLevel(Score);
  if (newStars > oldStars) {
    GamePresentation->PlaySound(StarReachedSound);
    GamePresentation->SpawnFieldStarFX(newStars);
  }
  GameStatistics->RecordScoreGain(LastChainScore, n);
}

// Tests the highest threshold first, so a score that meets several gets the most stars.
int Level::StarLevel(int score) const {
  if (score >= GoldScore) return 3;
  if (score >= SilverScore) return 2;
  if (score >= CompleteScore) return 1;
  return 0;
}

// With 5 colours, bonus slot 2 is read from index 7 of the counts. Missing entries add nothing.
void Level::AddCutCounts(const std::vector<int>& counts) {
  std::size_t colours = Subset.size();
  for (std::size_t i = 0; i < colours && i < CutPerColour.size(); ++i) CutPerColour[i] += ValueAt(counts, i);
  for (int slot = 0; slot < BonusSlotCount; ++slot) CutPerBonus[slot] += ValueAt(counts, colours + slot);
}

// Counts only what is still needed and changes no counter: with a target of 10 and 8 collected, a
// cut of 5 is worth 2.
int Level::UsefulCuts(const std::vector<int>& counts) const {
  std::size_t colours = Subset.size();
  int useful = 0;
  for (std::size_t i = 0; i < colours; ++i) {
    int open = ValueAt(ChipsToCut, i) - ValueAt(CutPerColour, i);
    if (open > 0) useful += std::min(open, ValueAt(counts, i));
  }
  for (int slot = 0; slot < BonusSlotCount; ++slot) {
    int open = ValueAt(BonusesToCut, slot) - CutPerBonus[slot];
    if (open > 0) useful += std::min(open, ValueAt(counts, colours + slot));
  }
  return useful;
}

bool Level::IsCollectGoalReached() const {
  for (std::size_t i = 0; i < Subset.size(); ++i) {
    if (ValueAt(CutPerColour, i) < ValueAt(ChipsToCut, i)) return false;
  }
  // A separate group needs every slot to meet its own target. A joint group skips that loop and
  // compares only the sums, so targets 2 and 1 are met by 3 of the first kind and none of the
  // second.
  auto slotsMet = [this](int first, int last, bool separate) {
    for (int slot = first; separate && slot <= last; ++slot) {
      if (CutPerBonus[slot] < ValueAt(BonusesToCut, slot)) return false;
    }
    return BonusesLeftToCut(first, last) <= 0;
  };
  return slotsMet(NoBonus, NoBonus, true) && slotsMet(WildcardSlot, WildcardSlot, true) &&
         slotsMet(RowLineBonus, DiagonalsBonus, SeparateLightningBonusesToCut) &&
         slotsMet(FirstFireballBonus, LastBonusKind, SeparateFireballBonusesToCut);
}

int Level::CollectGoalCount() const {
  int count = 0;
  for (std::size_t i = 0; i < Subset.size(); ++i) count += ValueAt(ChipsToCut, i) > 0 ? 1 : 0;
  // A joint group counts as one goal however many of its slots have targets.
  auto groupCount = [this](int first, int last, bool separate) {
    int targets = 0;
    for (int slot = first; slot <= last; ++slot) targets += ValueAt(BonusesToCut, slot) > 0 ? 1 : 0;
    return separate ? targets : std::min(targets, 1);
  };
  return count + groupCount(NoBonus, NoBonus, true) + groupCount(WildcardSlot, WildcardSlot, true) +
         groupCount(RowLineBonus, DiagonalsBonus, SeparateLightningBonusesToCut) +
         groupCount(FirstFireballBonus, LastBonusKind, SeparateFireballBonusesToCut);
}

float Level::TimeLimit() const { return FullTime * (1.0f + GameplaySettings.LevelTimeAddPercent() / 100.0f); }

bool Level::ModeHasRefill() const { return Mode == ScoreGoal || Mode == TileLayersGoal || Mode == CollectGoal; }

bool Level::BoosterTakesEffect(int booster) const {
  if (booster <= BoosterNone || booster >= BoosterCount) return false;
  if (ModeHasRefill() || booster == BoosterSlowObstaclesX2) return true;
  using Table = GameplaySettingsTable;
  // Only modes without refill get this far, so the booster must change the chain score or the
  // fireball that the action places.
  if (Table::BoosterSelects(booster, &Table::ScorePerTile)) return true;
  return InGameActions[ActionAddFireball] && Table::BoosterSelects(booster, &Table::BombBonus);
}

// A timed level ignores its move count altogether.
bool Level::HasMovesOrTimeLeft() const { return IsTimed() ? Elapsed < TimeLimit() : MovesUsed < FullMoves; }

bool Level::IsGoalReached(const TileGrid& grid) const {
  switch (Mode) {
    case ScoreGoal:
      return Score >= CompleteScore;
    case CollectGoal:
      return IsCollectGoalReached();
    case ClearChipsGoal:
    case MemoryGoal:
      return std::none_of(grid.begin(), grid.end(), [](const Tile& tile) { return tile.HasChip(); });
    // Tile layers are the goal here, also for mode values outside the enum.
    default:
      return CountLayeredCells(grid) == 0;
  }
}

bool Level::EndBonusContinues(const TileGrid& grid) const {
  return IsGoalReached(grid) && AddEndLevelBonus && HasMovesOrTimeLeft();
}

float Level::GoalProgress(const TileGrid& grid) const {
  switch (Mode) {
    case ScoreGoal:
      // A level without a score goal has met it.
      return CompleteScore > 0 ? static_cast<float>(Score) / static_cast<float>(CompleteScore) : 1.0f;
    case TileLayersGoal:
      return TileLayersProgress(grid);
    case CollectGoal:
      return CollectProgress();
    case ClearChipsGoal:
    case MemoryGoal:
      return ClearChipsProgress(grid);
    default:
      return 0.0f;
  }
}

float Level::TileLayersProgress(const TileGrid& grid) const {
  // Cells that started without layers are left out, so progress runs from 0 at the start to 1 when
  // no layers remain.
  int layeredAtStart = StartLayers[1] + StartLayers[2] + StartLayers[3];
  return 1.0f - static_cast<float>(CountLayeredCells(grid)) / static_cast<float>(std::max(layeredAtStart, 1));
}

// Slots collected beyond their target lower the sum, which can go below 0. Callers therefore test
// for 0 or less.
std::int64_t Level::BonusesLeftToCut(int first, int last) const {
  // Targets from a level file may be as large as an int holds; their sum is not.
  std::int64_t left = 0;
  for (int slot = std::max(first, 0); slot <= last && slot < BonusSlotCount; ++slot) {
    left += static_cast<std::int64_t>(ValueAt(BonusesToCut, slot)) - CutPerBonus[slot];
  }
  return left;
}

float Level::CollectProgress() const {
  std::int64_t reached = 0, targets = 0;
  auto add = [&](int target, int collected) {
    if (target <= 0) return;
    // The cap stops a surplus of one kind from hiding a shortage of another: targets 10 and 10
    // with 15 and 5 collected give 15 of 20, or 0.75.
    reached += std::min(target, collected);
    targets += target;
  };
  for (std::size_t i = 0; i < Subset.size(); ++i) add(ValueAt(ChipsToCut, i), ValueAt(CutPerColour, i));
  for (int slot = 0; slot < BonusSlotCount; ++slot) add(ValueAt(BonusesToCut, slot), CutPerBonus[slot]);
  // With nothing to collect the goal is met from the start.
  return targets > 0 ? static_cast<float>(reached) / static_cast<float>(targets) : 1.0f;
}

float Level::ClearChipsProgress(const TileGrid& grid) const {
  return 1.0f - static_cast<float>(CountChips(grid)) / static_cast<float>(StartChips);
}

float Level::UsedFraction() const {
  float used = 1.0f;  // a level without a limit has none left
  if (IsTimed()) {
    float limit = TimeLimit();
    if (limit > 0.0f) used = Elapsed / limit;
  } else if (FullMoves > 0) {
    used = static_cast<float>(MovesUsed) / static_cast<float>(FullMoves);
  }
  return std::clamp(used, 0.0f, 1.0f);
}

// Raises the score to the first star without lowering a better one. Moves and time are both used
// up, so HasMovesOrTimeLeft is false whether or not the level is timed.
void Level::SkipLevel() {
  Score = std::max(Score, CompleteScore);
  MovesUsed = FullMoves;
  Elapsed = TimeLimit();
}
