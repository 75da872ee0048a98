#include "game/field/LevelEnd.h"

#include <algorithm>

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
constexpr float MsPerSecond = 1000.0f;
// More steps than any level's end takes: a guard against an end that would never settle.
constexpr int MostLevelEndSteps = 100000;

// Where the field stands in the level's end: the states the end runs through go on by themselves;
// those it leads to wait for the player or the scene.
enum class EndStage { NotInEnd, Running, Reached };

EndStage StageOf(const Field& field) {
  switch (field.State) {
    case WaitBonuses:
    case EndBonus:
    case DetonateLeftovers:
    case WinPause:
    case FailPause:
      return EndStage::Running;
    case RemoveChain:
    case Refill:
      // Only the removals of the leftover bonuses belong to the end; a chain's own leads back to
      // play or into the end.
      return field.NoMoveCount ? EndStage::Running : EndStage::NotInEnd;
    case ContinueOffer:
    case Won:
    case Failed:
      return EndStage::Reached;
    default:
      return EndStage::NotInEnd;
  }
}

// The state's time passes on the level clock, which runs through the end as in play.
void EndStateAtOnce(Field& field) {
  if (CurrentLevel.IsTimed()) CurrentLevel.Elapsed += std::max(0.0f, field.StateTimer) / MsPerSecond;
  field.OnStateTimerEnded();
}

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

bool IsInLevelEnd(const Field& field) { return StageOf(field) != EndStage::NotInEnd; }

bool HasLevelEndBegun(const Field& field) {
  return IsInLevelEnd(field) || (IsChainRemovalUnderWay(field) && !CurrentLevel.HasMovesOrTimeLeft());
}

bool IsChainRemovalUnderWay(const Field& field) {
  bool removing = field.State == Detonate || field.State == RemoveChain || field.State == Refill;
  return removing && !field.NoMoveCount;
}

void PlayOutLevelEnd(Field& field) {
  for (int step = 0; step < MostLevelEndSteps && IsChainRemovalUnderWay(field); ++step) EndStateAtOnce(field);
  for (int step = 0; step < MostLevelEndSteps && StageOf(field) == EndStage::Running; ++step) EndStateAtOnce(field);
}
