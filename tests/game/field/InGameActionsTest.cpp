/*
 * Checks the field's in-game actions from both ends: whether an action is allowed in a given
 * state, and what it costs, records and does once taken. A test builds a small field from text
 * rows, calls ApplyAction directly or leaves an action in PendingAction for CheckPendingAction to
 * pick up, then compares the field's state with the lines kept by the statistics and scene
 * recorders. Those recorders and the global settings outlive a Build, so the loops over cases
 * clear or set them again. Applying and running are separate steps: some effects show only after
 * Run has moved the field on.
 */
#include "game/field/InGameActions.h"

#include <algorithm>

#include "game/field/ChainAnalysis.h"
#include "game/field/FieldMarks.h"
#include "game/field/TutorialSteps.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/support/MountedFolders.h"

namespace {

class InGameActionsTest : public FieldFixture {
 protected:
  // The prices go in after the base class's set-up, so they are the last values written before a
  // test starts.
  void SetUp() override {
    FieldFixture::SetUp();
    // The price is looked up by action number: the cases below expect 30 for the shuffle, which is
    // action 0, 40 for the detonation, which is action 4, and 150 for skipping the level. The six
    // values differ, so a lookup at the wrong place shows up as a wrong amount of gold.
    GameplaySettings.InGameActionPrice = {30, 0, 20, 150, 40, 25};
    GameplaySettings.BombBonus.Values = {5};
  }
};

// The refusals below rest on four cells of these rows: {0, 3} carries a bonus, {1, 1} has an
// obstacle over its chip, {1, 2} is a cell without a chip and {2, 0} is no cell. Changing a row
// means checking the targets in the tests again.
const std::vector<std::string> ActionRows = {"1 1 1 2j", "2 2f1 b 3", "- 4 4 4"};

TEST_F(InGameActionsTest, EachActionsChecks) {
  struct Case {
    const char* Label;
    int Action;
    std::vector<std::string> Rows;
    Cell Target;
    bool Allowed;
  };
  const Case cases[] = {
      {"detonate with a bonus on the field", ActionDetonate, ActionRows, Cell::None(), true},
      {"detonate without a bonus", ActionDetonate, {"1 1 1"}, Cell::None(), false},
      {"detonate with a bonus on a no cell only", ActionDetonate, {"1 1 1"}, Cell::None(), false},
      {"a fireball onto a plain chip", ActionAddFireball, ActionRows, {0, 0}, true},
      {"a fireball onto a chip under an obstacle", ActionAddFireball, ActionRows, {1, 1}, true},
      {"a fireball onto a chip with a bonus", ActionAddFireball, ActionRows, {0, 3}, false},
      {"a fireball onto an empty cell", ActionAddFireball, ActionRows, {1, 2}, false},
      {"a fireball onto no cell", ActionAddFireball, ActionRows, {2, 0}, false},
      {"show the field outside the memory goal", ActionShowField, ActionRows, Cell::None(), false},
      {"shuffle", ActionShuffleField, ActionRows, Cell::None(), true},
      {"no action", ActionNone, ActionRows, Cell::None(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(c.Rows);
    // The last cell of the grid lies outside the three rows. The bonus is planted there in each
    // case, so a search for a bonus that forgot to skip missing cells would allow the two
    // detonations expected to be refused.
    field().Grid[FieldCells - 1].BonusKind = Bomb3x3Bonus;  // a bonus on a no cell never counts
    // The question comes before the deed, because a successful ApplyAction changes the field and
    // could change the answer. Both must agree, as a button shown as usable has to work.
    EXPECT_EQ(c.Allowed, CanApplyAction(field(), c.Action, c.Target));
    EXPECT_EQ(c.Allowed, ApplyAction(field(), c.Action, c.Target));
    // A refusal has to leave no trace: no booking, no statistics event and no entry in the
    // session's list. The list is not cleared in this loop, so the check relies on Build starting
    // it empty.
    if (!c.Allowed) {
      EXPECT_TRUE(statistics.Bookings.empty()) << "refused for free";
      EXPECT_TRUE(statistics.Events.empty());
      EXPECT_TRUE(CurrentLevel.Session.InGameActions.empty());
    }
    statistics.Bookings.clear();
    statistics.Events.clear();
  }
}

// A paid action leaves a booking, takes the gold and reports two scene events with the price; a
// free one books nothing and reports a single event with price 0. The middle number of an event is
// 200 plus the action: 200 for the shuffle, 204 for the detonation, 205 for the fireball.
TEST_F(InGameActionsTest, PricesAndWhatIsBooked) {
  struct Case {
    const char* Label;
    bool FreeActions;
    int TutorialStep;
    int Action;
    std::vector<std::string> Records;
    int Gold;  // left of 100
    std::vector<std::string> Scene;
  };
  const Case cases[] = {
      {"paid", false, 3, ActionShuffleField, {"paid action 0"}, 70,
       {"fireball button 6", "event 27 200 30", "event 23 200 30"}},
      {"free on the action tutorial level", true, 3, ActionShuffleField, {}, 100, {"fireball button 6", "event 25 200 0"}},
      {"the detonation the tutorial asks for", false, 2, ActionDetonate, {}, 100, {"fireball button 6", "event 25 204 0"}},
      {"the tutorial's fireball", false, 0, ActionAddFireball, {}, 100, {"fireball button 6", "event 25 205 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(ActionRows);
    field().FreeActions = c.FreeActions;
    field().ActionTutorialStep = c.TutorialStep;
    // Cleared after Build, so that the comparisons below see only what ApplyAction itself reports.
    statistics.Bookings.clear();
    scene.Events.clear();
    Settings.Money[GoldResource] = 100;
    // The same target is passed to each action, though only the fireball is aimed at a cell.
    ASSERT_TRUE(ApplyAction(field(), c.Action, {0, 0}));
    EXPECT_EQ(c.Records, statistics.Bookings);
    EXPECT_EQ(c.Gold, Settings.Money[GoldResource]);
    // The search is for the exact paid line. A free action is recorded as a spending too, but with
    // the amount 0, so looking for just any spending would not tell the two apart. With 100 gold
    // and a price of 30, 70 are left and the line must be there.
    bool spent = std::find(statistics.Events.begin(), statistics.Events.end(), "spent 1 30") != statistics.Events.end();
    EXPECT_EQ(c.Gold < 100, spent) << "the spending counts into the statistics";
    statistics.Events.clear();
    EXPECT_EQ(c.Scene, scene.Events);
    EXPECT_EQ(std::vector<int>({c.Action}), CurrentLevel.Session.InGameActions) << "every use is listed";
  }
}

TEST_F(InGameActionsTest, ActionsOutsidePlayAreRefusedForFree) {
  // Play is left out because it takes actions, and so are Tutorial and ActionTarget, which other
  // tests here show taking some of them.
  const FieldState states[] = {RemoveChain, Refill, NoMoves, EndBonus, DetonateLeftovers, WinPause, Won, Failed};
  for (FieldState state : states) {
    SCOPED_TRACE(state);
    Build(ActionRows);
    field().State = state;
    for (int action : {ActionShuffleField, ActionSkipLevel, ActionDetonate}) {
      EXPECT_FALSE(ApplyAction(field(), action, Cell::None()));
    }
    EXPECT_FALSE(ApplyAction(field(), ActionAddFireball, {0, 0}));
    // A refused action must not move the field on either, or the removal, refill or ending under
    // way would be cut short.
    EXPECT_EQ(state, field().State);
    EXPECT_TRUE(statistics.Bookings.empty());
    EXPECT_TRUE(statistics.Events.empty()) << "nothing spent";
  }
}

TEST_F(InGameActionsTest, ADetonationDuringARemovalDoesNotScoreTheChainTwice) {
  Build(ActionRows);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  // Read while the chain is still being removed. The detonation is refused in that state, so 300
  // ms later the total must be the same; had it been taken, the marked chain could have been
  // counted again.
  int score = CurrentLevel.Score;
  EXPECT_FALSE(ApplyAction(field(), ActionDetonate, Cell::None()));
  Run(300.0f);
  EXPECT_EQ(score, CurrentLevel.Score);
}

TEST_F(InGameActionsTest, APendingFireballWaitsForPlayBeforeAskingForItsTarget) {
  Build(ActionRows);
  Drag({{0, 0}, {0, 1}, {0, 2}});
  // Set while the chain is being removed. CheckPendingAction must then leave both the state and
  // the pending action alone, so that the field can come back to it on its own.
  field().PendingAction = ActionAddFireball;
  CheckPendingAction(field());
  EXPECT_EQ(RemoveChain, field().State);
  // The first 300 ms cover the removal, the next 350 the time until the field is back in play and
  // turns to the waiting action.
  Run(300.0f + 350.0f);
  EXPECT_EQ(ActionTarget, field().State) << "play asks for the target once the chain is gone";
  // A valid touch does three things at once: it places the bonus, returns the field to play and
  // clears PendingAction. Were the last left out, the field would ask for a target again.
  field().OnTouchDown(Centre({2, 1}));
  EXPECT_EQ(Bomb3x3Bonus, field().At({2, 1}).BonusKind);
  EXPECT_EQ(Play, field().State);
  EXPECT_EQ(ActionNone, field().PendingAction);
}

TEST_F(InGameActionsTest, ATouchTheActionCannotUseKeepsWaiting) {
  Build(ActionRows);
  field().PendingAction = ActionAddFireball;
  CheckPendingAction(field());
  ASSERT_EQ(ActionTarget, field().State);
  // This cell holds no chip, so the fireball is refused and the field goes on waiting instead of
  // dropping the action. The same touch leads back to play once PendingAction is none.
  field().OnTouchDown(Centre({1, 2}));
  EXPECT_EQ(ActionTarget, field().State);
  field().PendingAction = ActionNone;
  field().OnTouchDown(Centre({1, 2}));
  EXPECT_EQ(Play, field().State) << "a withdrawn action lets a touch return to play";
  EXPECT_TRUE(statistics.Bookings.empty());
}

TEST_F(InGameActionsTest, ActionsTheirEffects) {
  Build(ActionRows);
  ASSERT_TRUE(ApplyAction(field(), ActionDetonate, Cell::None()));
  EXPECT_EQ(Detonate, field().State);
  EXPECT_EQ(DetonatedMark, field().At({0, 3}).Mark);
  // The detonation has a short state of its own in which the struck bonus is only marked; the
  // removal starts within these 50 ms.
  Run(50.0f);
  EXPECT_EQ(RemoveChain, field().State);
  EXPECT_EQ(0, CurrentLevel.MovesUsed) << "a detonation uses no move";
  EXPECT_EQ(400, CurrentLevel.Score) << "the bonus cell scores as a chain of one, its row as struck cells";

  Build(ActionRows);
  // A limit of 20 makes the effect visible: skipping counts the whole limit as used and sets the
  // score to the level's complete score, rather than playing moves.
  CurrentLevel.FullMoves = 20;
  ASSERT_TRUE(ApplyAction(field(), ActionSkipLevel, Cell::None()));
  EXPECT_EQ(WinPause, field().State);
  EXPECT_EQ(20, CurrentLevel.MovesUsed);
  EXPECT_EQ(CurrentLevel.CompleteScore, CurrentLevel.Score);

  Build(ActionRows);
  field().PendingAction = ActionAddFireball;
  CheckPendingAction(field());
  ASSERT_TRUE(ApplyAction(field(), ActionShuffleField, Cell::None()));
  EXPECT_EQ(Play, field().State) << "a shuffle taken while a target is awaited returns to play";
  // ApplyAction only orders the shuffle and leaves the state at Play. The field's next frame
  // carries it out, which is when NoMoves and the count of 1 appear.
  Run(16.0f);
  EXPECT_EQ(NoMoves, field().State);
  EXPECT_EQ(1, field().ShuffleCount);
}

// Two clicks on an action's button in one frame, as a double click on a slow frame brings, reach
// the field before it has run once.
TEST_F(InGameActionsTest, AnActionTakenTwiceBeforeTheFieldRunsIsPaidOnce) {
  struct Case {
    const char* Label;
    int Action;
    int Price;
  };
  const Case cases[] = {
      {"shuffle", ActionShuffleField, 30},
      {"detonate", ActionDetonate, 40},
      {"skip the level", ActionSkipLevel, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(ActionRows);
    statistics.Bookings.clear();
    Settings.Money[GoldResource] = 500;
    ASSERT_TRUE(ApplyAction(field(), c.Action, Cell::None()));
    EXPECT_FALSE(ApplyAction(field(), c.Action, Cell::None())) << "the first is still to run";
    EXPECT_EQ(500 - c.Price, Settings.Money[GoldResource]);
    EXPECT_EQ(std::vector<std::string>{"paid action " + std::to_string(c.Action)}, statistics.Bookings);
    EXPECT_EQ(std::vector<int>{c.Action}, CurrentLevel.Session.InGameActions);
    Run(16.0f);
    EXPECT_EQ(c.Action == ActionShuffleField ? 1 : 0, field().ShuffleCount) << "what was bought runs, once";
  }
}

TEST_F(InGameActionsTest, ShowingTheFieldLastsUntilATouchUnderTheMemoryGoal) {
  // The mode is set before Build, as showing the field is refused outside the memory goal.
  CurrentLevel.Mode = MemoryGoal;
  Build(ActionRows);
  ASSERT_TRUE(ApplyAction(field(), ActionShowField, Cell::None()));
  EXPECT_EQ(ShowField, field().State);
  // Five seconds without a touch show that no timer within that span ends the display.
  Run(5000.0f);
  EXPECT_EQ(ShowField, field().State);
  field().OnTouchDown(Centre({0, 0}));
  EXPECT_EQ(Play, field().State);
  EXPECT_TRUE(field().Dragging) << "the same touch starts a chain";
}

// Walks the action tutorial through its steps: at 0 it wants the fireball chosen, at 1 its target
// cell touched, at 2 the detonation. The step moves on when the target is asked for and again when
// the fireball lands on the right cell.
TEST_F(InGameActionsTest, TheActionTutorialTeachesAFireballAndItsDetonation) {
  Build(ActionRows);
  SetTutorialSteps(field(), {{-1, -1}, {1, 0}, {-1, -1}});
  field().ActionTutorialStep = 0;
  field().ArrowPoints = {{10, 10}, {20, 20}, {30, 30}};
  field().SetState(Tutorial);
  EXPECT_FALSE(ApplyAction(field(), ActionDetonate, Cell::None())) << "not the step's action";
  field().PendingAction = ActionAddFireball;
  CheckPendingAction(field());
  ASSERT_EQ(ActionTarget, field().State);
  EXPECT_EQ(1, field().ActionTutorialStep);
  EXPECT_TRUE(IsActionTutorialWaiting(field()));
  // Step 1 names a cell, so its centre wins over ArrowPoints[1], whose x is 20: column 0 of 78
  // wide tiles has its middle at 39. Step 2 names no cell and falls back to ArrowPoints[2], hence
  // 30 further down.
  EXPECT_FLOAT_EQ(39.0f, ActionArrowPoint(field()).x) << "the arrow points at the target cell";
  // A plain chip like this takes a fireball in ordinary play, so the refusal can come only from
  // the tutorial step.
  field().OnTouchDown(Centre({0, 0}));
  EXPECT_EQ(ActionTarget, field().State) << "only the step's cell takes the fireball";
  field().OnTouchDown(Centre({1, 0}));
  EXPECT_EQ(Play, field().State);
  EXPECT_EQ(2, field().ActionTutorialStep);
  EXPECT_FLOAT_EQ(30.0f, ActionArrowPoint(field()).x);
  ASSERT_TRUE(ApplyAction(field(), ActionDetonate, Cell::None()));
  EXPECT_TRUE(statistics.Bookings.empty()) << "the tutorial's steps cost nothing";
}

TEST_F(InGameActionsTest, TutorialStepsThatShowATextTakeActions) {
  struct Case {
    const char* Label;
    std::vector<std::vector<int>> Steps;
    int ActionTutorialStep;
    bool Taken;
  };
  const Case cases[] = {
      {"a text step", {{-1, -1}}, Field::DefaultActionTutorialStep, true},
      {"a step over cells stays locked to them", {{0, 0, 0, 1, 0, 2}}, Field::DefaultActionTutorialStep, false},
      {"the action tutorial's step takes only its own action", {{-1, -1}}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(ActionRows);
    SetTutorialSteps(field(), c.Steps);
    field().ActionTutorialStep = c.ActionTutorialStep;
    // Free actions keep the price out of the question, so a refusal here is due to the tutorial
    // alone.
    field().FreeActions = true;
    field().SetState(Tutorial);
    EXPECT_EQ(c.Taken, ApplyAction(field(), ActionShuffleField, Cell::None()));
    Run(16.0f);
    EXPECT_EQ(c.Taken ? NoMoves : Tutorial, field().State) << "the shuffle runs";
  }
}

TEST_F(InGameActionsTest, AFreeActionIsSpentByTheSpendingRule) {
  // Mounted before the action is applied, because the purchase writes the settings file that is
  // read back at the end.
  MountedFolders folders;
  folders.Mount();
  RecordingAchievements achievements;
  Build(ActionRows);
  field().FreeActions = true;
  Settings.Money[GoldResource] = 100;
  ASSERT_TRUE(ApplyAction(field(), ActionShuffleField, Cell::None()));
  EXPECT_EQ(100, Settings.Money[GoldResource]);
  // A free action still goes through the spending with an amount of 0. That path also tells the
  // achievements and saves the settings, so skipping it for free actions would lose both.
  EXPECT_EQ(std::vector<std::string>{"spent 1 0"}, statistics.Events);
  EXPECT_EQ(std::vector<std::string>{"spent 1"}, achievements.Events) << "the achievements hear of every purchase";
  EXPECT_FALSE(folders.ReadText("settings.txt", true).empty()) << "and the settings are saved";
}

}  // namespace
