/*
 * Turns the chain just removed into bonuses and sends them flying to chips. AddToBombMeter runs as
 * the removal ends and EarnedBonuses after the chips have fallen, while the marks of the removal
 * are still set. The counts by kind go to PlaceEarnedBonuses, which draws cells from FreeTargets
 * and starts one flight for each bonus. The grid is not changed here: a bonus sits on its chip
 * once Field::LandBonus is called.
 */
#include "game/field/EarnedBonuses.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"

namespace {

const std::string BonusFlySound = "bonus_fly.ogg";
constexpr float MeterAnimationMs = 350.0f;
constexpr float FlightBaseMs = 550.0f;
// Flights to cells further from the top-left corner take longer, so they land one after another.
constexpr float FlightMsPerCell = 20.0f;
constexpr int BorderPoints = 8;

struct MeterStep {
  int Earned = 0;
  MeterAnimation Meter;
  float Delay = 0.0f;  // when the meter passes full, ms
};

// A meter that counts towards a step: how many steps the last gain passed and its animation.
MeterStep AdvanceMeter(int now, int gain, int step) {
  // Example with step 100, now 250 and gain 120: before is 130, so one step was passed. The meter
  // runs from 0.3 to 1.5, the whole part counting the full turns.
  int before = now - gain;
  MeterStep result;
  result.Earned = now / step - before / step;
  float from = static_cast<float>(before % step) / static_cast<float>(step);
  float to = static_cast<float>(now % step) / static_cast<float>(step) + static_cast<float>(result.Earned);
  result.Meter = {from, to, MeterAnimationMs, MeterAnimationMs};
  // The time at which the meter first reaches 1, at constant speed: in the example 0.7 * 350 /
  // 1.2, about 204 ms. With a step earned, to is at least 1 and from is below 1, so the divisor is
  // above zero.
  if (result.Earned > 0) result.Delay = (1.0f - from) * MeterAnimationMs / (to - from);
  return result;
}

// A wildcard chip passes this test too; PlaceEarnedBonuses sorts those out when it places
// wildcards.
bool CanReceiveBonus(const Tile& tile) { return tile.HasChip() && tile.BonusKind == NoBonus; }

}  // namespace

void AddToBombMeter(Field& field) {
  int chain = CountMarked(field, MarkClass::Chain);
  // A chain below the threshold adds nothing at all, not a part. With a threshold of 6, a chain of
  // 5 counts 0 and a chain of 6 counts 6.
  int counted = chain >= GameplaySettings.BombChainValue() ? chain : 0;
  CurrentLevel.BombMeter += counted;
  // Stored even when it is 0; otherwise EarnedBonuses would take an earlier chain's gain for this
  // one's and pay its fireballs again.
  CurrentLevel.LastBombCount = counted;
}

void EarnedBonuses(Field& field) {
  // The fall that ends a timed level follows no removal: the score and the bomb meter still hold
  // the last chain's gain, which has earned its bonuses already.
  if (CountMarked(field, MarkClass::Removed) == 0) return;
  BonusCounts counts{};
  bool any = false;
  float delay = 0.0f;
  if (GameplaySettings.EarnsLightnings()) {
    // Whole division drops the remainder: 17 chips at 5 for a lightning earn 3. Nothing is carried
    // over to the next chain, unlike the two meters.
    int lightnings = CountMarked(field, MarkClass::Chain) / GameplaySettings.TilesPerLightningValue();
    counts[GameplaySettings.LightningBonusKind()] = lightnings;
    any = lightnings > 0;
  }
  if (GameplaySettings.EarnsWildcards()) {
    MeterStep wildcards = AdvanceMeter(CurrentLevel.Score, CurrentLevel.LastChainScore, GameplaySettings.WildcardScoreStep());
    counts[WildcardSlot] = wildcards.Earned;
    any = any || wildcards.Earned > 0;
    // The meter is set even when no step was passed, so it shows the gain of this chain.
    GameFieldScene->SetWildcardMeter(wildcards.Meter);
    if (wildcards.Earned > 0) delay = wildcards.Delay;
  }
  if (GameplaySettings.EarnsFireballs()) {
    MeterStep fireballs = AdvanceMeter(CurrentLevel.BombMeter, CurrentLevel.LastBombCount, GameplaySettings.TilesPerBombValue());
    counts[GameplaySettings.FireballBonusKind()] = fireballs.Earned;
    any = any || fireballs.Earned > 0;
    GameFieldScene->SetFireballMeter(fireballs.Meter);
    // One delay serves the whole batch. When both meters pass full, the fireballs' delay replaces
    // the wildcards'.
    if (fireballs.Earned > 0) delay = fireballs.Delay;
  }
  if (any) PlaceEarnedBonuses(field, delay, counts);
}

void PlaceEarnedBonuses(Field& field, float delayMs, const BonusCounts& counts) {
  std::vector<Cell> targets;
  FreeTargets(field, targets);
  // Kinds are served in ascending order, so wildcards come last and a target they pass over is not
  // missed by another kind. Bonuses left when the targets run out are dropped.
  for (int kind = RowLineBonus; kind <= WildcardSlot; ++kind) {
    int left = counts[kind];
    while (left > 0 && !targets.empty()) {
      Cell target = targets.back();
      targets.pop_back();
      // A wildcard earned onto a wildcard would be lost; the next target gets it.
      if (kind == WildcardSlot && field.At(target).ChipKind == WildcardChip) continue;
      LaunchEarnedBonus(field, delayMs, target, kind);
      --left;
    }
  }
  GamePresentation->PlaySoundDelayed(BonusFlySound, delayMs);
}

void LaunchEarnedBonus(Field& field, float delayMs, Cell cell, int kind) {
  // The cell at row 3, column 4 takes 550 + 7 * 20 = 690 ms.
  float flightMs = FlightBaseMs + static_cast<float>(cell.Row + cell.Column) * FlightMsPerCell;
  if (kind >= RowLineBonus && kind < FirstFireballBonus) {
    // A lightning starts from the field's border and is given neither the flight time nor the
    // delay.
    GameFieldEffects->SpawnLightningBonusFX(field, cell, kind, RandomBorderPoint(field));
  } else if (kind >= FirstFireballBonus && kind <= LastBonusKind) {
    GameFieldEffects->SpawnFireballBonusFX(field, cell, kind, flightMs, delayMs);
  } else if (kind == WildcardSlot) {
    GameFieldEffects->SpawnWildcardBonusFX(field, cell, flightMs, delayMs);
  }
}

void FreeTargets(const Field& field, std::vector<Cell>& targets) {
  std::vector<Cell> inFlight;
  // Cells that a flight is already heading for are left out, or two bonuses could land on one
  // chip.
  GameFieldEffects->CollectBonusFXTargets(field, inFlight);
  auto isFree = [&](Cell cell) {
    return CanReceiveBonus(field.At(cell)) && std::find(inFlight.begin(), inFlight.end(), cell) == inFlight.end();
  };
  targets.clear();
  for (int index = 0; index < FieldCells; ++index) {
    Cell cell = Cell::AtIndex(index);
    if (cell != field.Head && isFree(cell)) targets.push_back(cell);
  }
  // Shuffled before Head is added, so Head stays at the back and is taken first.
  GameRandom.Shuffle(targets.begin(), targets.end());
  if (field.Head.IsValid() && isFree(field.Head)) targets.push_back(field.Head);
}

void ApplyStartBonuses(Field& field) {
  // Goals without refill get no start bonuses. Field calls this as it leaves ShowGoal.
  if (!CurrentLevel.ModeHasRefill()) return;
  BonusCounts counts{};
  counts[WildcardSlot] = GameplaySettings.WildcardsAtStart();
  counts[GameplaySettings.FireballBonusKind()] = GameplaySettings.FireballsAtStart();
  counts[GameplaySettings.LightningBonusKind()] = GameplaySettings.LightningsAtStart();
  PlaceEarnedBonuses(field, 0.0f, counts);
}

Rect FieldRect(const Field& field) {
  // Needs the positions from SetTilePositions. With a tile size of 64 and the origin at 0, the
  // centres 32 and 480 give an outline from 0 to 512.
  const Point& first = field.At({0, 0}).Position;
  const Point& last = field.At({FieldRows - 1, FieldColumns - 1}).Position;
  float half = TileSize / 2;
  return {first.x - half, first.y - half, last.x + half, last.y + half};
}

Point RandomBorderPoint(const Field& field) {
  Rect rect = FieldRect(field);
  Point middle = rect.Center();
  // Remainders 0 to 3 pick the edge middles and 4 to 7 the corners, the last one through the
  // default case.
  switch (GameRandom.Next() % BorderPoints) {
    case 0:
      return {rect.left, middle.y};
    case 1:
      return {middle.x, rect.top};
    case 2:
      return {rect.right, middle.y};
    case 3:
      return {middle.x, rect.bottom};
    case 4:
      return {rect.left, rect.top};
    case 5:
      return {rect.right, rect.top};
    case 6:
      return {rect.left, rect.bottom};
    default:
      return {rect.right, rect.bottom};
  }
}
