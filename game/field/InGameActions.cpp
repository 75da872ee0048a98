#include "game/field/InGameActions.h"

#include <optional>

#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/field/BonusStrikes.h"
#include "game/field/Field.h"
#include "game/field/TutorialSteps.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"

namespace {

// Analytics: spending for gold, the spending's kind, and a free use.
constexpr int PaidActionEvent = 27;
constexpr int SpendingEvent = 23;
constexpr int FreeActionEvent = 25;
constexpr int ActionEventValueBase = 200;

bool IsAction(int action) { return action >= 0 && action < InGameActionCount; }

// The action tutorial's own step for this action.
bool TutorialExpects(const Field& field, int action) {
  return (field.ActionTutorialStep == ActionTutorialFireballStep && action == ActionAddFireball) ||
         (field.ActionTutorialStep == ActionTutorialDetonateStep && action == ActionDetonate);
}

// A tutorial step waits for the player's action when it asks for exactly this action, or, outside
// the action tutorial, when it only shows a text; a step over cells stays locked to its cells.
bool TutorialWaitsForAction(const Field& field, int action) {
  if (field.State != Tutorial) return false;
  return TutorialExpects(field, action) || (!IsActionTutorialRunning(field) && !IsCellStep(field));
}

// Play waits for the player: in play, while a target is awaited, and in the tutorial steps that
// let the player act. Anywhere else an action would cut into a removal or the level's end.
bool PlayWaitsForAction(const Field& field, int action) {
  return field.State == Play || field.State == ActionTarget || TutorialWaitsForAction(field, action);
}

// A level without a fireball kind would sell a fireball that is none.
bool LevelHasFireballs() {
  int kind = GameplaySettings.BombBonus.SelectedOr(NoBonus);
  return kind >= FirstFireballBonus && kind <= LastBonusKind;
}

// The tutorial's own actions cost nothing, the fireball up to its placing too.
bool TutorialMakesFree(const Field& field, int action) {
  return TutorialExpects(field, action) ||
         (field.ActionTutorialStep == ActionTutorialTargetStep && action == ActionAddFireball);
}

void LogActionSpending(int action, int price) {
  int value = action + ActionEventValueBase;
  if (price >= 1) {
    GameFieldScene->LogSpending(PaidActionEvent, value, price);
    GameFieldScene->LogSpending(SpendingEvent, value, price);
  } else {
    GameFieldScene->LogSpending(FreeActionEvent, value, 0);
  }
}

// Actions that need no target leave the target state, so play goes on after them.
void LeaveTargetState(Field& field) {
  if (field.State > Tutorial) field.OnStateTimerEnded();
}

}  // namespace

std::optional<int> ActionPrice(const Field& field, int action) {
  if (field.FreeActions || TutorialMakesFree(field, action) || action == ActionChangeGravity) return 0;
  return GameplaySettings.InGameActionPriceOf(action);
}

void CheckPendingAction(Field& field) {
  int action = field.PendingAction;
  if (!IsAction(action) || action == ActionChangeGravity) return;
  if (field.State == Play || TutorialWaitsForAction(field, action)) field.SetState(ActionTarget);
}

bool CanApplyAction(const Field& field, int action, Cell cell) {
  if (!IsAction(action) || !PlayWaitsForAction(field, action)) return false;
  switch (action) {
    case ActionDetonate:
      return HasAnyBonus(field);
    case ActionAddFireball: {
      if (!cell.IsValid()) return false;
      const Tile& tile = field.At(cell);
      return LevelHasFireballs() && tile.HasChip() && tile.BonusKind == NoBonus &&
             ActionAllowedByTutorial(field, ActionAddFireball, cell);
    }
    case ActionShowField:
      // Only the memory goal leaves the shown field on a touch.
      return CurrentLevel.Mode == MemoryGoal;
    case ActionShuffleField:
      // The shuffle runs at the field's next update, and play waits until then: a second click in
      // the same frame would pay again for the one shuffle.
      return !field.ShuffleRequest;
    default:
      return true;
  }
}

bool ActionAllowedByTutorial(const Field& field, int action, Cell cell) {
  if (field.ActionTutorialStep == ActionTutorialTargetStep) {
    return IsCellStep(field) && field.TutorialSteps[field.TutorialStep].front() == cell;
  }
  if (field.ActionTutorialStep == ActionTutorialDetonateStep) return action == ActionDetonate;
  return true;
}

bool ApplyAction(Field& field, int action, Cell cell) {
  if (!CanApplyAction(field, action, cell)) return false;
  std::optional<int> price = ActionPrice(field, action);
  if (!price) {
    DebugLog("Field: in-game action %d has no price; it is refused\n", action);
    return false;
  }
  DoAction(field, action, cell, *price == 0);
  CurrentLevel.Session.InGameActions.push_back(action);
  // A free use is a purchase too: the spending rule books it and the achievements hear of it.
  SpendResource(GoldResource, *price);
  GameFieldScene->ResetFireballButton(ActionNone);
  LogActionSpending(action, *price);
  return true;
}

void DoAction(Field& field, int action, Cell cell, bool free) {
  switch (action) {
    case ActionShuffleField:
      field.ShuffleRequest = true;
      LeaveTargetState(field);
      break;
    case ActionChangeGravity:
      field.Gravity = field.Gravity == GravityDown ? GravityRight : GravityDown;
      LeaveTargetState(field);
      break;
    case ActionShowField:
      field.SetState(ShowField);
      break;
    case ActionSkipLevel:
      CurrentLevel.SkipLevel();
      field.SetState(WinPause);
      break;
    case ActionDetonate:
      field.SetState(Detonate);
      break;
    case ActionAddFireball: {
      Tile& tile = field.At(cell);
      tile.BonusKind = GameplaySettings.FireballBonusKind();
      tile.Phase = 0.0f;
      break;
    }
    default:
      return;
  }
  if (!free && action != ActionChangeGravity) GameStatistics->CountPaidAction(action);
}

void MarkBonusesForDetonation(Field& field) {
  for (int index = 0; index < FieldCells; ++index) {
    Tile& tile = field.Grid[index];
    if (!CarriesBonus(tile)) continue;
    if (!tile.IsMarked()) tile.Mark = DetonatedMark;
    field.Head = Cell::AtIndex(index);
  }
}

bool HasAnyBonus(const Field& field) {
  for (const Tile& tile : field.Grid) {
    if (CarriesBonus(tile)) return true;
  }
  return false;
}
