/*
 * Checks both outcomes of Reshuffle: the chips are moved until a chain exists, or they stay put
 * and CanHaveChain or HasRoom tells why. The tests mostly call it directly on a built field; the
 * last one reaches it by entering the NoMoves state.
 */
#include "game/field/FieldReshuffle.h"

#include "game/field/ChainAnalysis.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using FieldReshuffleTest = FieldFixture;

// Counts by the zero-based ChipKind, so the chips written as 1 in the rows are kind 0.
int CountKind(const Field& field, int kind) {
  int count = 0;
  for (const Tile& tile : field.Grid) count += tile.ChipKind == kind;
  return count;
}

TEST_F(FieldReshuffleTest, ShufflesUntilTheThreeRedsMeet) {
  // Red is colour 1; every other chip differs from its neighbours' colours too rarely to chain.
  Build({"1 2 3 4 5 6 2 1", "3 4 5 6 2 3 4 5", "5 6 2 3 4 5 6 2", "2 3 4 5 6 2 3 4",
         "4 5 6 2 3 4 5 6", "6 2 3 4 5 6 2 3", "3 4 5 6 2 3 4 5", "1 6 2 3 4 5 6 2"});
  Analyse(field());
  Reshuffle(field(), true);
  EXPECT_TRUE(field().CanHaveChain);
  EXPECT_TRUE(field().HasRoom);
  EXPECT_FALSE(field().Candidates.empty());
  EXPECT_EQ(1, field().ShuffleCount);
  EXPECT_EQ(3, CountKind(field(), 0)) << "chips are moved, not made";
  EXPECT_EQ("shuffle animation", effects.Events.back());
}

TEST_F(FieldReshuffleTest, ChipsThatCanNeverChainStayWhereTheyAre) {
  struct Case {
    const char* Label;
    std::vector<std::string> Rows;
    bool CanHaveChain;
    bool HasRoom;
  };
  // The first two cases fail on the colours available and the last two on room. In the last row
  // the obstacles in columns 1 and 3 leave single movable cells, never three together.
  const Case cases[] = {
      {"seven colours, no wildcard", {"1 2 3 4 5 6 7"}, false, true},
      {"two of colour 9 without a wildcard", {"9 9 1 2"}, false, true},
      {"no three movable cells together", {"1 - 1 - 1", "- - - - -", "1 - 1 - 1"}, true, false},
      {"obstacles do not move and part the room", {"1 1f1 1 2f1 1"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    Build(c.Rows);
    std::string before = Picture(field());
    Reshuffle(field(), true);
    EXPECT_EQ(c.CanHaveChain, field().CanHaveChain);
    EXPECT_EQ(c.HasRoom, field().HasRoom);
    EXPECT_EQ(before, Picture(field()));
    EXPECT_EQ(0, field().ShuffleCount);
  }
}

TEST_F(FieldReshuffleTest, ThreeChipsOfTheLastColourPassLikeAnyOther) {
  CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  Build({"9 1 9 2 9"});
  // Asks the count test alone, straight after planning and without a shuffle. The two nines in the
  // cases above are too few; three are enough.
  PlanShuffle(field());
  EXPECT_TRUE(CountsAllowChain(field()));
}

TEST_F(FieldReshuffleTest, ARoomWhereNoArrangementChainsGivesUp) {
  // Three colour chips and a wildcard pass both tests, but in this room a wildcard in the middle
  // meets every colour only at a corner, and one at a corner meets a single chip.
  Build({"1 - 2", "- a -", "3 - -"});
  // Set beforehand so that the check below can tell that giving up also withdraws the request.
  field().ShuffleRequest = true;
  Reshuffle(field(), true);
  EXPECT_FALSE(field().CanHaveChain) << "taken as a field without chains";
  EXPECT_FALSE(field().ShuffleRequest);
}

TEST_F(FieldReshuffleTest, AFailedReshuffleFailsTheLevelFromTheNoMovesState) {
  CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6", "7"};
  Build({"1 2 3 4 5 6 7"});
  // No frame is run here: entering NoMoves tries the reshuffle and moves on to FailPause before
  // SetState returns.
  field().SetState(NoMoves);
  EXPECT_EQ(FailPause, field().State);
  EXPECT_TRUE(field().NoMovesFailed);
}

}  // namespace
