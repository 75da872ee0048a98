/*
 * Checks how a tile is built from a short cell code and how its wildcard animation runs. One
 * string can name the chip, layers, a bonus and an obstacle with hit points and a move period, and
 * Parse replaces whatever the tile held before. The obstacle letters resolve through the global
 * ObstacleTypes, and random colours come from the level's spawn weights, so the fixture sets up
 * both before a tile is parsed. Some tests then empty the registry or change the weights to reach
 * the special cases.
 */
#include "game/level/Tile.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/level/Level.h"
#include "tests/game/level/TestObstacles.h"
#include "tests/game/state/RecordingHooks.h"

namespace {

class TileTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterCellCodeObstacles();
    level.Subset = {"1", "2", "3", "4"};
    level.Random = {1, 1, 1, 1};
    level.PrepareLevel();
  }

  Level level;
};

// Stands in the HitPoints column for a cell without an obstacle, since a parsed obstacle has at
// least 1.
constexpr int NoObstacle = -1;
// The code holds a 0, so its colour is drawn from the spawn table.
constexpr int RandomColour = -2;

TEST_F(TileTest, CellCodes) {
  struct Case {
    const char* Code;
    int Chip, Bonus, Layers;
    const char* Obstacle;
    int HitPoints, ByTime, Period;
  };
  // Colour digits count from 1 and chip kinds from 0, so 3 gives chip 2. A minus sign overrides
  // the rest of the code, obstacle included. In 1n2m4 the 2 is hit points and m4 a period of 4
  // moves; in 1h1t5 the t5 means 5 seconds, stored as 5000 ms. A period of 0 is raised to one
  // unit: 1 move or 1000 ms. Of two bonus letters, as in 1jk, the first counts, and a cell with an
  // obstacle takes none, as 1gm shows.
  const Case cases[] = {
      {"3", 2, 0, 0, "", NoObstacle, 0, 0},
      {"2x", 1, 0, 2, "", NoObstacle, 0, 0},
      {"1w", 0, 0, 3, "", NoObstacle, 0, 0},
      {"4y", 3, 0, 1, "", NoObstacle, 0, 0},
      {"a", WildcardChip, 0, 0, "", NoObstacle, 0, 0},
      {"3a", WildcardChip, 0, 0, "", NoObstacle, 0, 0},
      {"b", EmptyCell, 0, 0, "", NoObstacle, 0, 0},
      {"b0", EmptyCell, 0, 0, "", NoObstacle, 0, 0},
      {"-", NoCell, 0, 0, "", NoObstacle, 0, 0},
      {"-5w", NoCell, 0, 0, "", NoObstacle, 0, 0},
      {"bf3", EmptyCell, 0, 0, "static_a", 3, 0, 0},
      {"f3", 2, 0, 0, "static_a", 3, 0, 0},
      {"xf", NoCell, 0, 2, "static_a", 1, 0, 0},
      {"1g2", 0, 0, 0, "lock_a", 2, 0, 0},
      {"1n2m4", 0, 0, 0, "dynamic0_a", 2, 0, 4},
      {"1h1t5", 0, 0, 0, "dynamic1_a", 1, 1, 5000},
      {"2n0m3", RandomColour, 0, 0, "dynamic0_a", 1, 0, 3},
      {"2n1t0", RandomColour, 0, 0, "dynamic0_a", 1, 1, 1000},
      {"3i2m0", 2, 0, 0, "dynamic3_a", 2, 0, 1},
      {"2f-1", NoCell, 0, 0, "", NoObstacle, 0, 0},
      {"4p", 3, 5, 0, "", NoObstacle, 0, 0},
      {"1j", 0, 1, 0, "", NoObstacle, 0, 0},
      {"2k", 1, 2, 0, "", NoObstacle, 0, 0},
      {"3l", 2, 3, 0, "", NoObstacle, 0, 0},
      {"4m", 3, 4, 0, "", NoObstacle, 0, 0},
      {"1q", 0, 6, 0, "", NoObstacle, 0, 0},
      {"1r", 0, 7, 0, "", NoObstacle, 0, 0},
      {"1s", 0, 8, 0, "", NoObstacle, 0, 0},
      {"1jk", 0, 1, 0, "", NoObstacle, 0, 0},
      {"ap", WildcardChip, 5, 0, "", NoObstacle, 0, 0},
      {"1gm", 0, 0, 0, "lock_a", 1, 0, 0},
      {"1yp", 0, 5, 1, "", NoObstacle, 0, 0},
      {"j", NoCell, 0, 0, "", NoObstacle, 0, 0},
  };
  for (const Case& c : cases) {
    Tile tile;
    tile.Parse(c.Code, level);
    // A drawn colour can only be checked for its range here; how the draws are spread is tested
    // separately.
    if (c.Chip == RandomColour) {
      EXPECT_TRUE(tile.ChipKind >= 0 && tile.ChipKind < level.ColourCount()) << c.Code;
    } else {
      EXPECT_EQ(tile.ChipKind, c.Chip) << c.Code;
    }
    EXPECT_EQ(tile.BonusKind, c.Bonus) << c.Code;
    EXPECT_EQ(tile.TileLayers, c.Layers) << c.Code;
    if (c.HitPoints == NoObstacle) {
      EXPECT_EQ(tile.Obstacle, nullptr) << c.Code;
      continue;
    }
    ASSERT_NE(tile.Obstacle, nullptr) << c.Code;
    EXPECT_EQ(tile.Obstacle->Type->Name, c.Obstacle) << c.Code;
    EXPECT_EQ(tile.Obstacle->HitPoints, c.HitPoints) << c.Code;
    EXPECT_EQ(tile.Obstacle->Owner, &tile) << c.Code;
    EXPECT_EQ(tile.Phase, 0.0f) << c.Code << ": a cell with an obstacle keeps its phase";
    // Static and lock obstacles do not move, so their period columns are placeholders and are not
    // compared.
    if (tile.Obstacle->Type->Type != DynamicObstacle) continue;
    EXPECT_EQ(tile.Obstacle->ByTime, c.ByTime) << c.Code;
    EXPECT_EQ(tile.Obstacle->Period, c.Period) << c.Code;
    EXPECT_EQ(tile.Obstacle->MoveTimer, static_cast<float>(c.Period)) << c.Code;
  }
}

TEST_F(TileTest, ZeroInAnyPlaceDrawsARandomColour) {
  // "10" and "2f10" hold a 0, which wins over the colour digits.
  std::set<int> seen;
  // With four equally likely colours, the chance that 200 draws miss one of them is negligible, so
  // the count of 4 below is reliable.
  for (int i = 0; i < 200; ++i) {
    Tile tile;
    tile.Parse(i % 2 ? "10" : "2f10", level);
    ASSERT_GE(tile.ChipKind, 0);
    ASSERT_LT(tile.ChipKind, 4);
    seen.insert(tile.ChipKind);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(TileTest, RandomColoursFollowTheSpawnWeights) {
  level.Random = {0, 3, 0, 1};
  // The level was already prepared with equal weights, so it has to be prepared again for the new
  // ones to take effect.
  ASSERT_TRUE(level.PrepareLevel());
  int counts[4] = {};
  for (int i = 0; i < 4000; ++i) {
    Tile tile;
    tile.Parse("0", level);
    ++counts[tile.ChipKind];
  }
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[2], 0);
  // Weights 3 and 1 give colour 1 a share of 3/4. The tolerance of 0.03 is more than four standard
  // deviations for 4000 draws, so chance alone rarely fails the test.
  EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
}

TEST_F(TileTest, SlowObstaclesDoubleTheMovePeriod) {
  // The factor applies after the minimum of one unit: m3 becomes 6 moves, while t0 is first raised
  // to 1000 ms and then doubled to 2000.
  GameplaySettings.ObstacleSlowdown = 2.0f;
  Tile moves, seconds;
  moves.Parse("2n0m3", level);
  seconds.Parse("2n1t0", level);
  EXPECT_EQ(moves.Obstacle->Period, 6);
  EXPECT_EQ(seconds.Obstacle->Period, 2000);
  EXPECT_EQ(seconds.Obstacle->MoveTimer, 2000.0f);
}

TEST_F(TileTest, AnOverlongMovePeriodStillWaitsBetweenMoves) {
  struct Case {
    const char* Code;
    float Slowdown;
  };
  // Each code goes past the range of a 32-bit int in a different way: 3000000 seconds are
  // 3000000000 ms, 99999999999 is too large as written, and 2000000000 doubles to 4000000000. A
  // wrapped, negative period would leave no wait between moves.
  const Case cases[] = {{"1h1t3000000", 1.0f}, {"1n1m99999999999", 1.0f}, {"1n1m2000000000", 2.0f}};
  for (const Case& c : cases) {
    GameplaySettings.ObstacleSlowdown = c.Slowdown;
    Tile tile;
    tile.Parse(c.Code, level);
    ASSERT_NE(tile.Obstacle, nullptr) << c.Code;
    // After a move the wait starts again from Period.
    EXPECT_GE(tile.Obstacle->Period, 1000000) << c.Code;
    EXPECT_EQ(tile.Obstacle->MoveTimer, static_cast<float>(tile.Obstacle->Period)) << c.Code;
  }
}

TEST_F(TileTest, UnknownObstacleTypeLeavesTheCellFree) {
  // Without a registered type the obstacle is left out but the chip stays. The m4 still belongs to
  // the obstacle part; read as a bonus letter, as in 4m, it would give bonus 4.
  ObstacleTypes.DeleteObstacleTypes();
  Tile tile;
  tile.Parse("1n2m4", level);
  EXPECT_EQ(tile.ChipKind, 0);
  EXPECT_EQ(tile.Obstacle, nullptr);
  EXPECT_EQ(tile.BonusKind, 0) << "the moves marker is not read as a bonus";
}

TEST_F(TileTest, ParsingAgainReplacesEverything) {
  Tile tile;
  tile.Parse("1wf2", level);
  // Mark is not part of the code, so this shows that Parse also clears state set during play.
  tile.Mark = ChainMark;
  tile.Parse("-", level);
  EXPECT_EQ(tile.ChipKind, NoCell);
  EXPECT_EQ(tile.TileLayers, 0);
  EXPECT_EQ(tile.Obstacle, nullptr);
  EXPECT_EQ(tile.Mark, NoMark);
}

TEST_F(TileTest, ChipPhaseStartsAtRandomAndObstacleSpriteToo) {
  // The fixture's static_a has no sprite and would win over a second definition, so it has to go
  // first.
  ObstacleTypes.DeleteObstacleTypes();
  auto rockType = std::make_unique<DescObstacle>();
  rockType->Name = "static_a";
  rockType->Sprite = RegisterTestSprite("rock", 600);
  ObstacleTypes.Register(std::move(rockType));
  Tile chip, rock;
  chip.Parse("1", level);
  rock.Parse("1f", level);
  EXPECT_GE(chip.Phase, 0.0f);
  EXPECT_LE(chip.Phase, 3000.0f);
  EXPECT_GT(rock.Obstacle->Phase, 0.0f);
  // The obstacle's phase is bounded by its own sprite's 600 ms, the chip's by 3000 ms.
  EXPECT_LE(rock.Obstacle->Phase, 600.0f);
}

TEST_F(TileTest, WildcardAnimationRunsOnceThenStops) {
  Tile tile;
  tile.Parse("a", level);
  // The second argument is the length of the wildcard animation, and a WildcardTime of -1 means
  // that it is not running.
  tile.Update(16.0f, 100.0f);
  EXPECT_EQ(tile.WildcardTime, -1.0f) << "not started";
  tile.WildcardTime = 0.0f;
  tile.Update(60.0f, 100.0f);
  EXPECT_EQ(tile.WildcardTime, 60.0f);
  tile.Update(60.0f, 100.0f);
  // The end is tested before the time is added: at 60 the animation of 100 still runs and goes to
  // 120, and only the next update finds it past the end and stops it.
  EXPECT_EQ(tile.WildcardTime, 120.0f);
  tile.Update(60.0f, 100.0f);
  EXPECT_EQ(tile.WildcardTime, -1.0f);
}

}  // namespace
