/*
 * Moves a finger over small boards and checks which cells join the chain and whether its release
 * starts the removal. Drag carries out a whole path up to the release, after which the state is
 * RemoveChain if the chain was accepted. Tests that depend on exact finger positions, or look at a
 * chain still being drawn, call OnTouchDown and OnTouchMove themselves. The length of a chain is
 * read by counting the marked cells.
 */
#include "game/field/ChainSelection.h"

#include "game/field/FieldMarks.h"
#include "game/field/TutorialSteps.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using ChainSelectionTest = FieldFixture;

TEST_F(ChainSelectionTest, DraggedChainsAcceptedAndRefused) {
  struct Case {
    const char* Label;
    std::vector<std::string> Rows;
    std::vector<Cell> Path;
    bool Accepted;
    int Selected;  // chain cells marked after the release
  };
  // A refused chain loses its marks, so Selected is 0 even where two cells had joined. In the last
  // case the finger returns from the 2 at (1, 1) to the 1 at (0, 0); the 2 at (1, 0) still joins
  // because it touches both.
  const Case cases[] = {
      {"a row of three", {"1 1 1 2"}, {{0, 0}, {0, 1}, {0, 2}}, true, 3},
      {"a zigzag of diagonal steps", {"1 2 1", "2 1 2"}, {{0, 0}, {1, 1}, {0, 2}}, true, 3},
      {"two cells are too few", {"1 1 2"}, {{0, 0}, {0, 1}}, false, 0},
      {"another colour stops the chain", {"1 1 2"}, {{0, 0}, {0, 1}, {0, 2}}, false, 0},
      {"no skipping over a cell", {"1 2 1 1"}, {{0, 0}, {0, 2}, {0, 3}}, false, 0},
      {"an obstacle is passed over", {"1 1f 1"}, {{0, 0}, {0, 1}, {0, 2}}, false, 0},
      {"an empty cell is passed over", {"1 b 1"}, {{0, 0}, {0, 1}, {0, 2}}, false, 0},
      {"a no cell is passed over", {"1 - 1"}, {{0, 0}, {0, 1}, {0, 2}}, false, 0},
      {"a wildcard joins two colours", {"1 a 2"}, {{0, 0}, {0, 1}, {0, 2}}, true, 3},
      {"back on the wildcard only its next colour follows", {"1 a 2", "3 3 3"},
       {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {1, 1}}, true, 3},
      {"back on the wildcard its next colour may branch", {"1 a 2", "3 2 3"},
       {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {1, 1}}, true, 4},
      {"moving back branches the chain", {"1 1 1", "2 1 2"}, {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {1, 1}}, true, 4},
      {"the previous head's colour next to both joins", {"1 a 3", "2 2 3"},
       {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(c.Rows);
    Drag(c.Path);
    EXPECT_EQ(c.Accepted, field().State == RemoveChain);
    EXPECT_EQ(c.Selected, CountMarked(field(), MarkClass::Chain));
  }
}

TEST_F(ChainSelectionTest, StraightStepsFromAWildcardNeedTheFingerNearTheCentre) {
  struct Case {
    const char* Label;
    Point Move;  // onto the cell right of the wildcard, or below right of it
    bool Added;
  };
  // The wildcard is at (0, 1), centre (117, 39); cell (0, 2) spans x 156..234, y 0..78.
  const Case cases[] = {
      {"grazing the corner of a straight neighbour", {160.0f, 5.0f}, false},
      {"within 0.6 cells of its centre", {170.0f, 20.0f}, true},
      {"a diagonal step counts anywhere in the cell", {157.0f, 79.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build({"1 a 1", "2 2 1"});
    field().OnTouchDown(Centre({0, 0}));
    field().OnTouchMove(Centre({0, 1}));
    field().OnTouchMove(c.Move);
    EXPECT_EQ(c.Added ? 3 : 2, CountMarked(field(), MarkClass::Chain));
  }
}

TEST_F(ChainSelectionTest, TutorialCellStepAcceptsExactlyItsCells) {
  Build({"1 1 1 1"});
  // A cell step is a flat list of row and column pairs, here (0, 0), (0, 1) and (0, 2).
  SetTutorialSteps(field(), {{0, 0, 0, 1, 0, 2}});
  field().State = Tutorial;
  Drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(RemoveChain, field().State) << "the cell outside the step is not taken";
  EXPECT_EQ(3, CountMarked(field(), MarkClass::Chain));

  Build({"1 1 1 1"});
  SetTutorialSteps(field(), {{0, 0, 0, 1, 0, 2}});
  field().State = Tutorial;
  Drag({{0, 0}, {0, 1}});
  // The field stays in the tutorial, so the step is still there to be drawn again.
  EXPECT_EQ(Tutorial, field().State) << "a part of the step is refused";
  EXPECT_EQ(0, CountMarked(field(), MarkClass::Removed));
}

TEST_F(ChainSelectionTest, SelectingPlaysAndOutlinesEachNewCellOnce) {
  Build({"1 1 1"});
  field().OnTouchDown(Centre({0, 0}));
  field().OnTouchMove(Centre({0, 1}));
  // Going back moves the head without adding a cell, so there is no third sound, and the cell just
  // left becomes the previous head.
  field().OnTouchMove(Centre({0, 0}));
  EXPECT_EQ(std::vector<std::string>({"select sound", "select sound"}), assets.Events);
  EXPECT_EQ((Cell{0, 0}), field().Head);
  EXPECT_EQ((Cell{0, 1}), field().PrevHead);
}

}  // namespace
