/*
 * Runs the play field as a state machine. SetState stores a state, sets its timer and runs its
 * entry actions; when the timer ends, or an event stands in for it, OnStateTimerEnded does the
 * leaving step and picks the next state. A chain goes through RemoveChain and Refill back to Play
 * or on to the end of the level. Update drives the timer, the cells and the hint, while touches
 * start and extend chains. Candidates, filled by the analysis, decides between play, reshuffle and
 * the end of the level.
 */
#include "game/field/Field.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/ChainRemoval.h"
#include "game/field/ChainSelection.h"
#include "game/field/ChipBlink.h"
#include "game/field/EarnedBonuses.h"
#include "game/field/FieldGravity.h"
#include "game/field/FieldOutline.h"
#include "game/field/FieldMarks.h"
#include "game/field/FieldReshuffle.h"
#include "game/field/InGameActions.h"
#include "game/field/LevelEnd.h"
#include "game/field/ObstacleHits.h"
#include "game/field/TutorialSteps.h"

namespace {

// Idle time in ms after which the hint shows, and after which it starts over.
constexpr float HintDelayMs = 2500.0f;
// Counted from the same zero as HintDelayMs, so a hint lasts from 2500 to 4500 ms of idle time
// before the wait starts over.
constexpr float HintCycleMs = 4500.0f;
constexpr int LevelCompleteMusic = 4;
const std::string GoalSound = "level_goal.ogg";
const std::string TutorialSound = "show_tutorial.ogg";
const std::string RefillSound = "tiles_add.ogg";
const std::string ShuffleSound = "shuffle_field.ogg";
const std::string FailedSound = "level_failed.ogg";
const std::string BonusLandedSound = "bonus_field.ogg";

}  // namespace

bool IsClearChipsMode() { return CurrentLevel.Mode == ClearChipsGoal || CurrentLevel.Mode == MemoryGoal; }

void Field::GetChainHistograms(std::vector<int>& unique, std::vector<int>& total) const {
  unique.clear();
  total.clear();
}

void Field::ParseLevel() {
  // Clearing comes first so that nothing of the previous level stays in the cells; the positions
  // and tutorial steps are set once the new cells are parsed.
  Clear();
  CurrentLevel.ParseField(Grid);
  SetTilePositions();
  SetTutorialSteps(*this, CurrentLevel.TutorialSteps);
  SetTutorialAnimations(*this, CurrentLevel.TutorialAnimations);
}

void Field::StartLevel() {
  GameFieldAssets->ShuffleChipColours();
  // Runs the intro's entry actions at once, so the analysis and a possible reshuffle come before
  // the level is given the grid.
  SetState(Intro);
  CurrentLevel.StartLevelOnField(Grid);
}

void Field::Clear() {
  for (Tile& tile : Grid) tile.Clear();
  NoMovesFailed = false;
}

void Field::SetTilePositions() {
  // With a tile size of 64 and the origin at (10, 20), the cell at row 2, column 3 has its centre
  // at x = 10 + 32 + 192 = 234 and y = 20 + 32 + 128 = 180.
  float half = TileSize / 2;
  for (int index = 0; index < FieldCells; ++index) {
    Cell cell = Cell::AtIndex(index);
    Tile& tile = Grid[index];
    tile.Position = {Origin.x + half + static_cast<float>(cell.Column) * TileSize,
                     Origin.y + half + static_cast<float>(cell.Row) * TileSize};
    // Equal to Position means that the chip has no fall to make.
    tile.FallStart = tile.Position;
  }
  BuildFieldOutline(*this);
}

Cell Field::CellAt(Point at) const {
  // Divided by the tile size as the cells are drawn, fractions and all: a size of 65.5 truncated to
  // 65 would leave the last pixels of row and column 7 without a cell.
  if (!(TileSize > 0)) return Cell::None();
  // Rounded down, not towards zero: a point just left of or above the grid gives -1 and is
  // refused, where a plain cast would give cell 0.
  float row = std::floor((at.y - Origin.y) / TileSize);
  float column = std::floor((at.x - Origin.x) / TileSize);
  // Written so that a point that is no number falls outside too.
  if (!(row >= 0 && row < FieldRows && column >= 0 && column < FieldColumns)) return Cell::None();
  Cell cell{static_cast<int>(row), static_cast<int>(column)};
  if (!At(cell).IsCell()) return Cell::None();
  return cell;
}

Tile* Field::TileAt(int row, int column) {
  Cell cell{row, column};
  return cell.IsValid() ? &At(cell) : nullptr;
}

const Tile* Field::TileAt(int row, int column) const {
  Cell cell{row, column};
  return cell.IsValid() ? &At(cell) : nullptr;
}

bool Field::HasTutorialStep() const {
  // A TutorialStep of -1 stands for no step; the first test also keeps it from being compared as
  // an index.
  return TutorialStep >= 0 && TutorialStep < static_cast<int>(TutorialSteps.size());
}

bool Field::CanObstaclesAct() const {
  switch (State) {
    case Intro:
    case ShowGoal:
    case Countdown:
    case Won:
    case Failed:
      return false;
    case Tutorial:
      // Obstacles stand still during a cell step.
      return !IsCellStep(*this);
    default:
      return true;
  }
}

// Not a plain query: for the clear-chips goals it also sets NoMovesFailed, and it reads
// Candidates, so the analysis must be up to date before the call.
bool Field::LevelGoesOn() {
  bool goal = CurrentLevel.IsGoalReached(Grid);
  bool movesLeft = CurrentLevel.HasMovesOrTimeLeft();
  if (IsClearChipsMode()) {
    // A reached goal wins even with the last move spent, so it is tested before the moves and
    // chains.
    if (goal) return false;
    NoMovesFailed = !movesLeft || Candidates.empty();
    return !NoMovesFailed;
  }
  if (!movesLeft) return false;
  // A score goal plays on after it is reached for as long as moves or time last; the other goals
  // with refill stop at once.
  return CurrentLevel.Mode == ScoreGoal || !goal;
}

bool Field::PlayWaitsForChain() const { return State == Play || (State == Tutorial && !IsCellStep(*this)); }

void Field::LandBonus(Cell target, int kind) {
  if (!target.IsValid()) return;
  Tile& tile = At(target);
  // The chip it was sent to may have gone meanwhile; a bonus needs a chip to sit on.
  if (!tile.HasChip()) return;
  if (kind == WildcardSlot) {
    // Changes the chip itself; a bonus already on it stays.
    tile.ChipKind = WildcardChip;
  } else if (kind >= RowLineBonus && kind <= LastBonusKind) {
    tile.BonusKind = kind;
    tile.Phase = 0.0f;
  } else {
    return;
  }
  // The new bonus or wildcard can change the possible chains. The analysis waits for
  // ReanalyseIfAsked, since a flight may land in a state where it must not run.
  Reanalyse = true;
  GamePresentation->PlaySound(BonusLandedSound);
}

// Per frame.

void Field::Update(float deltaMs) {
  // May change the state, so the steps below work on the state that results.
  AdvanceTimer(deltaMs);
  SelectionPulseTime = Dragging ? SelectionPulseTime + deltaMs : 0.0f;
  UpdateCells(deltaMs);
  // With the moves or time gone, play passes through Refill to the end of the level. A drag under
  // way is let finish first.
  if (!CurrentLevel.HasMovesOrTimeLeft() && PlayWaitsForChain() && !Dragging) SetState(Refill);
  // Asked again because the line above may just have left play.
  if (PlayWaitsForChain()) UpdatePlayStep(deltaMs);
}

void Field::AdvanceTimer(float deltaMs) {
  // A negative timer never ends its state by itself. It keeps falling and so tells how long the
  // state has lasted.
  if (StateTimer < 0.0f) {
    StateTimer -= deltaMs;
    return;
  }
  // With 30 ms left, a frame of 50 ms ends the state now and the extra 20 ms are dropped. A timer
  // set to 0 ends at the next update.
  StateTimer = std::max(0.0f, StateTimer - deltaMs);
  if (StateTimer == 0.0f) OnStateTimerEnded();
}

void Field::UpdateCells(float deltaMs) {
  float wildcardPeriod = GameFieldAssets->WildcardAnimationPeriodMs();
  for (int index = 0; index < FieldCells; ++index) {
    Tile& tile = Grid[index];
    // Animation phases run on even while obstacles are held still.
    tile.Phase += deltaMs;
    if (!CanObstaclesAct()) continue;
    if (tile.Update(deltaMs, wildcardPeriod)) Reanalyse = true;
    if (tile.Obstacle && !tile.Obstacle->Moving && tile.Obstacle->MoveTimer <= 0.0f) {
      MoveObstacle(*this, Cell::AtIndex(index));
    }
  }
}

void Field::UpdatePlayStep(float deltaMs) {
  UpdateHint(deltaMs);
  ReanalyseIfAsked();
  RandomBlink(*this, deltaMs);
  if (ShuffleRequest) SetState(NoMoves);
}

// ChooseHint is called in the one frame that crosses the delay: going from 2490 to 2506 ms chooses
// a hint, and the next frame finds the time already over.
void Field::UpdateHint(float deltaMs) {
  auto hintTime = [this] { return State == Play && !Dragging && !IsClearChipsMode() && IdleTime > HintDelayMs; };
  bool wasOver = hintTime();
  IdleTime += deltaMs;
  if (!wasOver && hintTime()) ChooseHint(*this);
  if (IdleTime >= HintCycleMs) IdleTime = 0.0f;
}

void Field::ReanalyseIfAsked() {
  // A request raised while the hint time runs waits until IdleTime wraps or a touch resets it, so
  // the candidates do not change under a hint on show.
  if (!Reanalyse || State != Play || Dragging || IdleTime >= HintDelayMs) return;
  Analyse(*this);
  if (!Candidates.empty()) return;
  if (CurrentLevel.ModeHasRefill()) {
    SetState(NoMoves);
  } else if (!LevelGoesOn()) {
    // An obstacle's move took the last chain: the level ends as after a refill.
    EnterEndOfLevel();
  }
}

// Touches.

void Field::OnTouchDown(Point at) {
  if (State == ActionTarget) {
    Cell cell = CellAt(at);
    if (PendingAction == ActionNone) {
      // The pending action was withdrawn: the touch returns to play.
      OnStateTimerEnded();
    } else if (CanApplyAction(*this, PendingAction, cell)) {
      ApplyAction(*this, PendingAction, cell);
      // The action may have moved the field to another state; ending the timer then would cut that
      // state short.
      if (State == ActionTarget) OnStateTimerEnded();
    }
  }
  if (CurrentLevel.Mode == MemoryGoal && (State == ShowField || (State == Tutorial && TutorialStep == 0))) {
    // A touch ends the showing of the chips early.
    OnStateTimerEnded();
  }
  // The state is read afresh, so a touch that has just brought the field back to Play can also
  // start a chain.
  if (State == Play || State == Tutorial) StartSelection(*this, at);
  IdleTime = 0.0f;
}

void Field::OnTouchMove(Point at) { MoveSelection(*this, at); }

void Field::Release() { ReleaseSelection(*this); }

void Field::SelectCell(Cell cell) { SelectChainCell(*this, cell); }

// States.

void Field::SetState(FieldState state) {
  State = state;
  // Set before the entry actions because these may call SetState again. Set afterwards, the outer
  // call would overwrite the timer of the state entered last.
  StateTimer = DefaultStateTimer(state);
  OnStateEntered();
}

void Field::OnStateEntered() {
  switch (State) {
    case Intro:
      Analyse(*this);
      // Goals without refill keep their layout even when it holds no chain.
      if (Candidates.empty() && CurrentLevel.ModeHasRefill()) Reshuffle(*this, false);
      GameFieldEffects->IntroAnimation(*this);
      break;
    case Play:
      Analyse(*this);
      IdleTime = 0.0f;
      // Without chains the goals with refill reshuffle; the others end here as after a refill.
      if (!NoMoveCheck(*this, true) && Candidates.empty() && !LevelGoesOn()) EnterEndOfLevel();
      CheckPendingAction(*this);
      break;
    case ShowGoal:
      GamePresentation->PlaySound(GoalSound);
      break;
    case Countdown:
      // Only timed levels and the memory goal wait through the countdown; the rest leave it at
      // once.
      if (!CurrentLevel.IsTimed() && CurrentLevel.Mode != MemoryGoal) OnStateTimerEnded();
      break;
    case Tutorial:
      Analyse(*this);
      IdleTime = 0.0f;
      ShowTutorialStep(*this);
      GamePresentation->PlaySound(TutorialSound);
      break;
    case RemoveChain:
      RunRemoval(*this);
      break;
    case Refill:
      ::Gravity(*this, CurrentLevel.ModeHasRefill());
      // Must stand between the fall and ClearMarks: targets are chosen among the settled chips,
      // while the chain is counted from its marks.
      if (CurrentLevel.ModeHasRefill()) EarnedBonuses(*this);
      ClearMarks(*this);
      GamePresentation->PlaySound(RefillSound);
      break;
    case NoMoves:
      Reshuffle(*this, true);
      // Reshuffle has just run, and these two flags tell whether it can give a chain. If not, the
      // state ends at once and EnterNextState turns to failure.
      if (CanHaveChain && HasRoom) {
        GamePresentation->PlaySound(ShuffleSound);
      } else {
        OnStateTimerEnded();
      }
      break;
    case Detonate:
      DetonateRun = true;
      MarkBonusesForDetonation(*this);
      break;
    case ActionTarget:
      AdvanceActionTutorial(*this);
      break;
    case EndBonus:
      // The tune tells the player the level is won; a missed goal passes here too, on its way to
      // the offer to continue, and would carry the tune into the moves bought there.
      if (CurrentLevel.IsGoalReached(Grid)) GameFieldAssets->PlayMusicCue(LevelCompleteMusic);
      EndLevelBonusStep(*this);
      break;
    case DetonateLeftovers:
      // From here on EnterAfterRefill leads to the end of the level whatever chains appear.
      NoMoveCount = true;
      DetonateNextLeftover(*this);
      break;
    case WinPause:
      GameFieldEffects->ChipsFlyOut(*this);
      break;
    case FailPause:
      // The clear-chips goals leave their chips in view when the level fails.
      if (!IsClearChipsMode()) GameFieldEffects->ChipsFlyOut(*this);
      GamePresentation->PlaySound(FailedSound);
      break;
    default:
      break;
  }
}

void Field::OnStateTimerEnded() {
  // Runs while State is still the one being left, which both switches depend on.
  StepBeforeLeaving();
  EnterNextState();
}

void Field::StepBeforeLeaving() {
  switch (State) {
    case ShowGoal:
      ApplyStartBonuses(*this);
      break;
    case RemoveChain:
      // Comes before Refill is entered, where EarnedBonuses reads the meter and its last gain.
      AddToBombMeter(*this);
      AddCutForRemoval(*this);
      break;
    case Refill:
      // The fall is over; without this reset FallStart would still hold where the chips fell from.
      for (Tile& tile : Grid) tile.FallStart = tile.Position;
      break;
    case ActionTarget:
      PendingAction = ActionNone;
      AdvanceActionTutorial(*this);
      break;
    default:
      break;
  }
}

void Field::EnterNextState() {
  switch (State) {
    case Intro:
      SetState(ShowGoal);
      break;
    case ShowGoal:
    case Countdown:
      // A tutorial step goes before the memory goal's showing of the field, and that before play.
      SetState(HasTutorialStep() ? Tutorial : CurrentLevel.Mode == MemoryGoal ? ShowField : Play);
      break;
    case Tutorial:
      // While steps remain the state is kept and its entry actions are not run again.
      ++TutorialStep;
      if (!HasTutorialStep()) SetState(Play);
      break;
    case RemoveChain:
      SetState(Refill);
      break;
    case Refill:
      EnterAfterRefill();
      break;
    case ShowField:
    case ActionTarget:
      SetState(Play);
      break;
    case NoMoves:
      // Kept in NoMovesFailed so that this failure can be told from running out of moves.
      NoMovesFailed = !(CanHaveChain && HasRoom);
      SetState(NoMovesFailed ? FailPause : Play);
      break;
    case Detonate:
      SetState(RemoveChain);
      break;
    case WaitBonuses:
      // The level waits until every bonus in the air has landed.
      SetState(GameFieldEffects->HasBonusFXInFlight(*this) ? WaitBonuses : EndBonus);
      break;
    case EndBonus:
      // EndBonus enters itself again for as long as the level has more to pay out, then the
      // leftover bonuses go off.
      SetState(CurrentLevel.EndBonusContinues(Grid) ? EndBonus : DetonateLeftovers);
      break;
    case DetonateLeftovers:
      if (GameFieldEffects->HasBonusFXInFlight(*this)) {
        // A bonus still in the air is a leftover too once it lands.
        SetState(DetonateLeftovers);
      } else if (CurrentLevel.IsGoalReached(Grid)) {
        SetState(WinPause);
      } else {
        // The offer to continue is made for goals with refill, and not during automatic tests,
        // which go straight to the failure.
        SetState(CurrentLevel.ModeHasRefill() && !AutoTestsEnabled ? ContinueOffer : FailPause);
      }
      break;
    case WinPause:
      SetState(Won);
      break;
    case FailPause:
      SetState(Failed);
      break;
    default:
      break;
  }
}

void Field::EnterAfterRefill() {
  if (HasTutorialStep()) {
    // The refill completes the current tutorial step, so the step is advanced before the next
    // state is chosen.
    ++TutorialStep;
    AdvanceActionTutorial(*this);
  }
  // LevelGoesOn reads Candidates for these goals, and the removal has just changed the field.
  if (IsClearChipsMode()) Analyse(*this);
  // Once the leftover bonuses go off the level is ending: a detonation that opens a chain does not
  // reopen play.
  bool goesOn = !NoMoveCount && LevelGoesOn();
  if (goesOn) {
    SetState(HasTutorialStep() ? Tutorial : Play);
  } else {
    EnterEndOfLevel();
  }
}

// With a bonus in the air WaitBonuses comes first and repeats until it has landed, so the bonus
// can still count in the end bonus.
void Field::EnterEndOfLevel() { SetState(GameFieldEffects->HasBonusFXInFlight(*this) ? WaitBonuses : EndBonus); }
