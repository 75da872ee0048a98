/*
 * Checks how a removal wears obstacles down and how moving obstacles pick and take over a
 * neighbouring cell. The tests set the marks or call the hit and move functions directly on a
 * small field, then read the obstacles, bolts, sounds and statistics left behind. Only the last
 * test lets the field run, to see a move started by the pass count through to its end.
 */
#include "game/field/ObstacleHits.h"

#include <algorithm>

#include "game/field/BonusStrikes.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using ObstacleHitsTest = FieldFixture;

int CountEvents(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// An obstacle takes one hit for each chain cell around it, diagonals included, and one more if its
// own cell is struck. With 5 hit points, three chain cells leave 2, and a strike on its own cell
// leaves 1. Struck neighbours add nothing.
TEST_F(ObstacleHitsTest, HitsFromTheChainBesideAndTheCellItself) {
  struct Case {
    const char* Label;
    std::vector<std::string> Rows;
    std::vector<Cell> Chain;
    std::vector<Cell> Struck;
    int Hits;
    std::vector<std::string> After;
  };
  const Case cases[] = {
      {"three chain cells beside it", {"1 1 1", "2 2f5 2"}, {{0, 0}, {0, 1}, {0, 2}}, {}, 3, {"1 1 1", "2 2f2 2"}},
      {"its own cell struck too", {"1 1 1", "2 2f5 2"}, {{0, 0}, {0, 1}, {0, 2}}, {{1, 1}}, 4, {"1 1 1", "2 2f1 2"}},
      {"a struck neighbour does not hit", {"1 1 1", "2 2f5 2"}, {}, {{0, 0}, {0, 1}, {1, 0}}, 0, {"1 1 1", "2 2f5 2"}},
      {"destroyed by its second hit", {"1 1 2", "2f2 3 3"}, {{0, 0}, {0, 1}}, {}, 2, {"1 1 2", "2 3 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(c.Rows);
    for (Cell cell : c.Chain) field().At(cell).Mark = ChainMark;
    for (Cell cell : c.Struck) field().At(cell).Mark = StruckMark;
    // The counting call comes first: were it to change anything, the second call would start from
    // fewer hit points and the rows would not match.
    EXPECT_EQ(c.Hits, HitObstacles(field(), true)) << "counting hits nothing";
    EXPECT_EQ(c.Hits, HitObstacles(field(), false));
    // The marks have done their work and are taken off before the field is compared with the
    // expected rows.
    for (Tile& tile : field().Grid) tile.Mark = NoMark;
    ExpectField(c.After);
  }
}

// Three marked cells surround an obstacle with 2 hit points, the detonated one counting like a
// chain cell. The first hit damages it, the second destroys it, and the third still sends its bolt
// and hit sound though the obstacle is gone.
TEST_F(ObstacleHitsTest, EveryChainNeighbourSendsItsBoltEvenAfterTheLastHit) {
  Build({"1 1 2", "2f2 3 3"});
  field().At({0, 0}).Mark = ChainMark;
  field().At({0, 1}).Mark = ChainMark;
  field().At({1, 1}).Mark = DetonatedMark;
  HitObstacles(field(), false);
  EXPECT_EQ(nullptr, field().At({1, 0}).Obstacle);
  EXPECT_EQ(3u, effects.Bolts.size());
  EXPECT_EQ(3, CountEvents(presentation.Events, "sound obstacle_hit.ogg"));
  EXPECT_EQ(1, CountEvents(presentation.Events, "sound static_a_hit.ogg"));
  EXPECT_EQ(1, CountEvents(presentation.Events, "sound static_a_die.ogg"));
  EXPECT_EQ(std::vector<std::string>({"obstacle 0 1"}), statistics.Events);
}

TEST_F(ObstacleHitsTest, DynamicObstaclesMoveOnlyToFreeChips) {
  struct Case {
    const char* Label;
    std::vector<std::string> Rows;
    bool Moves;
  };
  const Case cases[] = {
      {"a free chip beside it", {"- - -", "- 1n1m1 2", "- - -"}, true},
      {"no cells, empty cells and obstacles all around", {"- b -", "1f1 1n1m1 b", "- - 2f1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(c.Rows);
    // In the first case {1, 2} is the only free chip around, so the target is certain however the
    // choice among free cells is made.
    MoveObstacle(field(), {1, 1});
    const Obstacle& obstacle = *field().At({1, 1}).Obstacle;
    EXPECT_EQ(c.Moves, obstacle.Moving == 1);
    if (c.Moves) {
      EXPECT_EQ(&field().At({1, 2}), obstacle.Target);
      EXPECT_TRUE(IsTargetOfMovingObstacle(field(), {1, 2}));
      EXPECT_EQ(1, CountEvents(presentation.Events, "sound dynamic0_a_move.ogg"));
    }
  }
}

// Both obstacles have only the middle chip to go to. The first claims it, and the second must
// stay, or two obstacles would end up on one cell.
TEST_F(ObstacleHitsTest, ACellAnotherObstacleMovesToIsNotFree) {
  Build({"1n1m1 2 1n1m1"});
  MoveObstacle(field(), {0, 0});
  MoveObstacle(field(), {0, 2});
  EXPECT_EQ(1, field().At({0, 0}).Obstacle->Moving);
  EXPECT_EQ(0, field().At({0, 2}).Obstacle->Moving);
}

TEST_F(ObstacleHitsTest, RemovalPassesCountDownOnlyObstaclesThatCountPasses) {
  Build({"1n1m3 2 1h1t5"});
  TickObstacleMoves(field());
  // One pass takes the first obstacle's count from 3 to 2. The other keeps its 5000, which is its
  // written 5 times 1000, since a removal pass does not touch it.
  EXPECT_FLOAT_EQ(2.0f, field().At({0, 0}).Obstacle->MoveTimer);
  EXPECT_FLOAT_EQ(5000.0f, field().At({0, 2}).Obstacle->MoveTimer);
}

TEST_F(ObstacleHitsTest, AnObstacleMovesOnWhenItsPassesRunOutAndHandsItsCellOver) {
  Build({"1n1m1 2 -"});
  field().State = Play;
  CurrentLevel.FullMoves = 10;
  // The single pass runs out here, but the move itself begins with the field's next frame and ends
  // within the following second, when the obstacle belongs to the new cell.
  TickObstacleMoves(field());
  Run(16.0f);
  ASSERT_EQ(1, field().At({0, 0}).Obstacle->Moving);
  Run(1000.0f);
  EXPECT_EQ(nullptr, field().At({0, 0}).Obstacle);
  ASSERT_NE(nullptr, field().At({0, 1}).Obstacle);
  EXPECT_EQ(0, field().At({0, 1}).Obstacle->Moving);
}

}  // namespace
