/*
 * Checks how tutorial steps are read from number lists, which cells and pointers they show, and
 * how touches and chains move the field through them into play. A step with cells locks the rest
 * of the field, while a text step accepts any chain. The later tests put the steps into
 * CurrentLevel before Build and then enter the Tutorial state by hand.
 */
#include "game/field/TutorialSteps.h"

#include "game/field/ChainAnalysis.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using TutorialStepsTest = FieldFixture;

const std::vector<std::string> TutorialRows = {"1 1 1 2", "3 4 5 2", "4 5 3 2"};

TEST_F(TutorialStepsTest, StepsAreCellPairsAndTextStepsHaveNoCell) {
  Build(TutorialRows);
  SetTutorialSteps(field(), {{0, 1, 0, 2, 7}, {-1, -1}, {}});
  EXPECT_EQ(std::vector<Cell>({{0, 1}, {0, 2}}), field().TutorialSteps[0]) << "a value without its partner is dropped";
  EXPECT_EQ(0, field().TutorialStep);
  EXPECT_TRUE(IsCellStep(field()));
  EXPECT_TRUE(IsCellLockedByTutorial(field(), {0, 0}));
  EXPECT_FALSE(IsCellLockedByTutorial(field(), {0, 2}));
  Rect rect = TutorialStepRect(field());
  // Tiles are 78 wide, so columns 1 and 2 of row 0 span 78 to 234 across and 0 to 78 down.
  EXPECT_EQ((Rect{78.0f, 0.0f, 234.0f, 78.0f}), rect);
  // Step 3 is one past the last of the three steps and must behave like a text step, with no cell,
  // lock or rectangle.
  for (int step : {1, 2, 3}) {
    field().TutorialStep = step;
    EXPECT_FALSE(IsCellStep(field())) << step;
    EXPECT_FALSE(IsCellLockedByTutorial(field(), {0, 0})) << step;
    EXPECT_EQ(Rect{}, TutorialStepRect(field())) << step;
  }
}

TEST_F(TutorialStepsTest, EachStepShowsItsPointers) {
  CurrentLevel.InGameActionTutorial = {0};
  Build(TutorialRows);
  SetTutorialAnimations(field(), {{0, 0, 0, 1, 0, 2}});
  field().ArrowPoints = {{5, 5}, {6, 6}};
  // Drops what building the field reported, leaving only the pointers of the step.
  effects.Events.clear();
  ShowTutorialStep(field());
  EXPECT_EQ(std::vector<std::string>({"cell pointer of 3", "pointers removed", "button pointer of 1", "button pointer of 1"}),
            effects.Events);

  effects.Events.clear();
  // Step 0 picks one of the two arrow points; without an action tutorial step both get a button
  // pointer.
  field().ActionTutorialStep = 0;
  ShowTutorialStep(field());
  EXPECT_EQ(std::vector<std::string>({"cell pointer of 3", "pointers removed", "button pointer of 1"}), effects.Events)
      << "the action tutorial points at its one button";
}

TEST_F(TutorialStepsTest, ChainsWalkThroughTheStepsIntoPlay) {
  CurrentLevel.TutorialSteps = {{0, 0, 0, 1, 0, 2}, {-1, -1}};
  Build(TutorialRows);
  field().SetState(Tutorial);
  EXPECT_FALSE(field().CanObstaclesAct()) << "obstacles wait while a cell step is shown";
  // Three equal chips that would make a chain in play, so only the step's lock can refuse them.
  Drag({{0, 3}, {1, 3}, {2, 3}});
  EXPECT_EQ(Tutorial, field().State) << "the step asks for its own cells";
  Drag({{0, 0}, {0, 1}, {0, 2}});
  Run(300.0f + 352.0f);
  EXPECT_EQ(Tutorial, field().State);
  EXPECT_EQ(1, field().TutorialStep);
  EXPECT_TRUE(field().CanObstaclesAct());
  // The refill has changed the chips, so a possible chain is taken from the field's own
  // candidates.
  std::vector<Cell> chain = ChainCells(field(), field().Candidates.front().Chain);
  ReleaseChain(chain);
  Run(300.0f + 352.0f);
  EXPECT_EQ(Play, field().State) << "any chain ends a text step";
  EXPECT_EQ(2, field().TutorialStep);
}

// No chain is needed here: the first touch ends the text step and already starts dragging in play.
TEST_F(TutorialStepsTest, UnderTheMemoryGoalTheFirstTouchEndsTheFirstStep) {
  CurrentLevel.Mode = MemoryGoal;
  CurrentLevel.TutorialSteps = {{-1, -1}};
  Build(TutorialRows);
  field().SetState(Tutorial);
  field().OnTouchDown(Centre({0, 0}));
  EXPECT_EQ(Play, field().State);
  EXPECT_TRUE(field().Dragging);
}

}  // namespace
