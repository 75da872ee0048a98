#include "game/field/LevelEnd.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/BonusStrikes.h"
#include "game/field/ChainRemoval.h"
#include "game/field/EarnedBonuses.h"
#include "game/field/Field.h"

namespace {

// Points pop up over an inner cell: rows 2..5, columns 1..6.
constexpr int PopupFirstRow = 2;
constexpr int PopupRows = 4;
constexpr int PopupFirstColumn = 1;
constexpr int PopupColumns = 6;

void UseUpOneStep() {
  if (CurrentLevel.IsTimed()) {
    float next = CurrentLevel.Elapsed + GameplaySettings.EndLevelBonusTimeStep;
    // A step that uses up no time, or too little for the float to tell, would repeat the bonus for
    // ever: it takes all that is left.
    CurrentLevel.Elapsed = next > CurrentLevel.Elapsed ? next : CurrentLevel.TimeLimit();
  } else {
    ++CurrentLevel.MovesUsed;
  }
}

void AddBonusPoints(Field& field) {
  int step = GameplaySettings.EndLevelBonusScoreStep;
  CurrentLevel.Score += step;
  CurrentLevel.LastChainScore = step;
  int row = GameRandom.Next() % PopupRows + PopupFirstRow;
  int column = GameRandom.Next() % PopupColumns + PopupFirstColumn;
  field.Head = {row, column};
  ShowChainScoreText(field, false);
}

void PlaceRandomBonus(Field& field) {
  int kind;
  if (GameplaySettings.LightningBonusKind() != NoBonus && GameRandom.Next() % 2 == 1) {
    kind = GameplaySettings.LightningBonusKind();
  } else {
    kind = GameplaySettings.FireballBonusKind();
  }
  BonusCounts counts{};
  counts[kind] = 1;
  PlaceEarnedBonuses(field, 0.0f, counts);
}

}  // namespace

void EndLevelBonusStep(Field& field) {
  if (!CurrentLevel.EndBonusContinues(field.Grid)) {
    field.OnStateTimerEnded();
    return;
  }
  UseUpOneStep();
  if (CurrentLevel.Mode == TileLayersGoal || CurrentLevel.Mode == CollectGoal) {
    PlaceRandomBonus(field);
  } else {
    AddBonusPoints(field);
  }
}

void DetonateNextLeftover(Field& field) {
  for (int index = 0; index < FieldCells; ++index) {
    Tile& tile = field.Grid[index];
    // A bonus on a cell that is not there can never go off; waiting for it would never end.
    if (!CarriesBonus(tile)) continue;
    if (!tile.IsMarked()) tile.Mark = StruckMark;
    field.Head = Cell::AtIndex(index);
    field.SetState(RemoveChain);
    return;
  }
}

bool IsLevelEndState(FieldState state) {
  switch (state) {
    case WaitBonuses:
    case EndBonus:
    case DetonateLeftovers:
    case RemoveChain:
    case Refill:
    case WinPause:
      return true;
    default:
      return false;
  }
}

bool IsWinningEndUnderWay(const Field& field) {
  switch (field.State) {
    case WinPause:
      return true;
    case WaitBonuses:
    case EndBonus:
    case DetonateLeftovers:
      return CurrentLevel.IsGoalReached(field.Grid);
    case RemoveChain:
    case Refill:
      // Only the removals of the leftover bonuses belong to the end; a chain's own leads back to
      // play or into the end.
      return field.NoMoveCount && CurrentLevel.IsGoalReached(field.Grid);
    default:
      return false;
  }
}

bool IsChainRemovalUnderWay(const Field& field) {
  bool removing = field.State == Detonate || field.State == RemoveChain || field.State == Refill;
  return removing && !field.NoMoveCount;
}
