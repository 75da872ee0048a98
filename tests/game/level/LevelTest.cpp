/*
 * Checks the rules of a running level: the spawn table, chain scores and stars, parsing of cell
 * codes, goals by mode, limits, and which boosters take effect. The fixture gives the level three
 * colours and fixed score settings, and Field carries rows through preparing, parsing and starting
 * in that order. Many tests then set counters, targets or single tiles directly and ask the level
 * for its verdict, without playing moves. Score settings and obstacle types are shared objects, so
 * SetUp writes the ones the tests rely on.
 */
#include "game/level/Level.h"

#include <gtest/gtest.h>

#include "game/GameServices.h"
#include "game/level/LevelMode.h"
#include "game/state/Booster.h"
#include "tests/game/level/TestObstacles.h"
#include "tests/game/state/RecordingHooks.h"

namespace {

using Events = std::vector<std::string>;

class LevelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registers the obstacle types that the letters in cell codes refer to; the codes with f and n
    // below need them.
    RegisterCellCodeObstacles();
    level.Subset = {"1", "2", "3"};
    level.Random = {1, 1, 2};
    GameplaySettings.ScorePerTile.Values = {519};
    GameplaySettings.SelectedTilesMultiplier = {1, 1, 1, 1};
  }

  // Parses eight rows of cell codes, as a level file writes them.
  void Field(const std::vector<std::string>& rows) {
    // The order matters: PrepareLevel extends the rows to eight, ParseField fills the grid from
    // them, and StartLevelOnField needs the filled grid.
    level.Rows = rows;
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(level.PrepareLevel());
    level.ParseField(grid);
    level.StartLevelOnField(grid);
  }

  Level level;
  TileGrid grid;
};

TEST_F(LevelTest, SpawnTableIsCumulativePerMille) {
  struct Case {
    std::vector<int> Weights;
    std::vector<int> Table;
  };
  // An entry is the running sum of weights times 1000, divided by the total and rounded down: 1,
  // 1, 1 gives 333, 666 and 1000. A weight of 0 adds nothing to the running sum, so its colour
  // gets no range of its own. The last pair sums to 4000000000, more than a 32-bit int holds.
  const Case cases[] = {
      {{1, 1, 2}, {250, 500, 1000}},
      {{1, 1, 1}, {333, 666, 1000}},
      {{5}, {1000}},
      {{0, 3, 0}, {0, 1000, 1000}},
      {{2000000000, 2000000000}, {500, 1000}},
  };
  for (const Case& c : cases) {
    level.Random = c.Weights;
    // There must be one colour per weight, so the Subset is resized to match; the names in it do
    // not matter here.
    level.Subset.assign(c.Weights.size(), "1");
    ASSERT_TRUE(level.PrepareLevel());
    EXPECT_EQ(level.SpawnTable, c.Table);
    EXPECT_EQ(level.Random, c.Weights) << "the weights stay as written";
  }
}

TEST_F(LevelTest, UnusableWeightsPrepareNoTable) {
  // The three cases are no weights, a sum of zero, and a negative weight. Each must leave the
  // table empty, and SpawnColour then falls back to colour 0.
  for (const std::vector<int>& weights : {std::vector<int>{}, std::vector<int>{0, 0}, std::vector<int>{-2, 1}}) {
    level.Random = weights;
    EXPECT_FALSE(level.PrepareLevel());
    EXPECT_TRUE(level.SpawnTable.empty());
    EXPECT_EQ(level.SpawnColour(), 0);
  }
}

TEST_F(LevelTest, PrepareExtendsTargetsAndRows) {
  level.ChipsToCut = {4};
  level.BonusesToCut = {0, 2};
  level.Rows = {"1 2 3"};
  level.PrepareLevel();
  // The targets grow with zeros to one per colour, three here, while the bonus targets grow to ten
  // slots whatever the Subset.
  EXPECT_EQ(level.ChipsToCut, (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(level.BonusesToCut.size(), 10u);
  EXPECT_EQ(level.Rows.size(), 8u);
  EXPECT_EQ(level.CutPerColour, (std::vector<int>{0, 0, 0}));
}

TEST_F(LevelTest, ChainScores) {
  struct Case {
    int PerTile;
    std::vector<float> Multipliers;
    int N, T, Score;
    const char* Label;
  };
  // N chain cells earn N x points x the multiplier at position N, rounded to a multiple of 50. The
  // other T - N struck cells add their points unrounded. For 3 and 5 at 519 points, 1557 becomes
  // 1550 and 2 x 519 = 1038 is added, giving 2588. A chain longer than the list uses its last
  // multiplier.
  const Case cases[] = {
      {519, {1, 1, 1, 1}, 3, 3, 1550, "519 x 3 rounds to 1550"},
      {519, {1, 1, 1, 1}, 3, 5, 2588, "two struck cells at 519 each"},
      {100, {1, 1, 1, 1, 1.5f}, 4, 4, 600, "multiplier of four"},
      {100, {1, 1, 1, 1, 1.5f}, 9, 9, 1350, "last multiplier for longer chains"},
      {10, {1, 1, 1, 1}, 3, 3, 50, "30 rounds up to 50"},
      {10, {1, 1, 1, 1}, 2, 2, 0, "20 rounds down to 0"},
      {100, {1, 1, 1, 1}, 0, 4, 400, "leftover detonation scores struck cells only"},
      {25, {1, 1, 1, 1.01f}, 3, 3, 100, "75.75 is raised to 76 before rounding"},
  };
  for (const Case& c : cases) {
    GameplaySettings.ScorePerTile.Values = {c.PerTile};
    GameplaySettings.SelectedTilesMultiplier = c.Multipliers;
    EXPECT_EQ(level.ChainScore(c.N, c.T), c.Score) << c.Label;
  }
}

TEST_F(LevelTest, ChainScoreWithoutSelectionUsesTheFallbackPoints) {
  // The value list has one entry, so index 3 selects none of them.
  GameplaySettings.ScorePerTile.Index = 3;
  EXPECT_EQ(level.ChainScore(3, 3), 1550);
}

TEST_F(LevelTest, StarLevels) {
  level.CompleteScore = 1000;
  level.SilverScore = 2000;
  level.GoldScore = 3000;
  struct Case {
    int Score, Stars;
  };
  // A threshold counts as reached at its exact score: 999 earns no star and 1000 earns one.
  for (const Case& c : {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1999, 1}, Case{2000, 2}, Case{3000, 3},
                        Case{9000, 3}}) {
    EXPECT_EQ(level.StarLevel(c.Score), c.Stars) << c.Score;
  }
}

TEST_F(LevelTest, AddingAChainScoreShowsEveryNewStar) {
  // The recorders are not passed to the level, so they must exist before the first score is added
  // to catch its events.
  RecordingPresentation presentation;
  RecordingStatistics statistics;
  level.CompleteScore = 1000;
  level.SilverScore = 1500;
  level.GoldScore = 5000;
  level.AddChainScore(3, 3);
  EXPECT_EQ(level.Score, 1550);
  EXPECT_EQ(level.LastChainScore, 1550);
  // The 1550 points pass both 1000 and 1500 in one step, and this is announced once, as star 2,
  // not once per star.
  EXPECT_EQ(presentation.Events, (Events{"sound star_achieved_field.ogg", "star 2"}));
  EXPECT_EQ(statistics.Events, (Events{"score 1550 3"}));
  presentation.Events.clear();
  level.AddChainScore(3, 3);
  EXPECT_TRUE(presentation.Events.empty()) << "no new star at 3100";
}

TEST_F(LevelTest, FieldRowsFillTheGrid) {
  // Spaces around codes do not matter, and empty rows give no cells. The letter x leaves two
  // layers on its cell, and f3 gives an obstacle with three hit points.
  Field({"1 2 3 - a b 1x 2f3", " 3   2 ", "", "1n2m4 1 1 1 1 1 1 1 9 9", "", "", "", ""});
  EXPECT_EQ(GridTile(grid, 0, 0).ChipKind, 0);
  EXPECT_EQ(GridTile(grid, 0, 3).ChipKind, NoCell);
  EXPECT_EQ(GridTile(grid, 0, 4).ChipKind, WildcardChip);
  EXPECT_EQ(GridTile(grid, 0, 5).ChipKind, EmptyCell);
  EXPECT_EQ(GridTile(grid, 0, 6).TileLayers, 2);
  EXPECT_EQ(GridTile(grid, 0, 7).Obstacle->HitPoints, 3);
  EXPECT_EQ(GridTile(grid, 1, 0).ChipKind, 2);
  EXPECT_EQ(GridTile(grid, 1, 1).ChipKind, 1);
  EXPECT_EQ(GridTile(grid, 1, 2).ChipKind, NoCell) << "missing codes leave no cell";
  EXPECT_EQ(GridTile(grid, 3, 0).Obstacle->Type->Name, "dynamic0_a");
  EXPECT_EQ(GridTile(grid, 3, 7).ChipKind, 0) << "codes after the eighth are ignored";
  // The rows hold 7, 2 and 8 cells, 17 in all. One has two layers, which leaves 16 with none. One
  // is empty, which leaves 16 chips, the wildcard included.
  EXPECT_EQ(level.StartLayers[0], 16);
  EXPECT_EQ(level.StartLayers[2], 1);
  EXPECT_EQ(level.StartChips, 16);
}

TEST_F(LevelTest, ParsingClearsWhatTheGridHeld) {
  Field({"1w 1w", "", "", "", "", "", "", ""});
  // The same grid is filled a second time. The layers the first field put on these two cells must
  // not survive, neither under a dash nor under a plain chip.
  Field({"- 2", "", "", "", "", "", "", ""});
  EXPECT_EQ(GridTile(grid, 0, 0).TileLayers, 0);
  EXPECT_EQ(GridTile(grid, 0, 1).TileLayers, 0);
  EXPECT_EQ(level.StartChips, 1);
}

TEST_F(LevelTest, GoalsByMode) {
  level.CompleteScore = 1000;
  level.ChipsToCut = {2, 0, 1};
  Field({"1y 2 3", "b", "", "", "", "", "", ""});
  struct Case {
    int Mode;
    bool Reached;
    float Progress;
  };
  level.Score = 500;
  // Two of the three chips to collect are cut, which gives the 2/3 for CollectGoal.
  level.CutPerColour = {2, 0, 0};
  const Case before[] = {
      {ScoreGoal, false, 0.5f},    {TileLayersGoal, false, 0.0f}, {CollectGoal, false, 2.0f / 3.0f},
      {ClearChipsGoal, false, 0.0f}, {MemoryGoal, false, 0.0f},     {7, false, 0.0f},
  };
  for (const Case& c : before) {
    level.Mode = c.Mode;
    EXPECT_EQ(level.IsGoalReached(grid), c.Reached) << "mode " << c.Mode;
    EXPECT_FLOAT_EQ(level.GoalProgress(grid), c.Progress) << "mode " << c.Mode;
  }
  level.Score = 1000;
  // Colour 0 is cut once more than its target of 2; the surplus must not lift the progress above
  // 1.
  level.CutPerColour = {3, 0, 1};
  GridTile(grid, 0, 0).TileLayers = 0;
  GridTile(grid, 0, 0).ChipKind = EmptyCell;
  // Two of the three chips are now gone, so ClearChipsGoal stands at 2/3. The cell parsed from "b"
  // was empty from the start and does not count.
  GridTile(grid, 0, 1).ChipKind = EmptyCell;
  const Case after[] = {
      {ScoreGoal, true, 1.0f},         {TileLayersGoal, true, 1.0f}, {CollectGoal, true, 1.0f},
      {ClearChipsGoal, false, 2.0f / 3.0f}, {7, true, 0.0f},
  };
  for (const Case& c : after) {
    level.Mode = c.Mode;
    EXPECT_EQ(level.IsGoalReached(grid), c.Reached) << "mode " << c.Mode;
    EXPECT_FLOAT_EQ(level.GoalProgress(grid), c.Progress) << "mode " << c.Mode;
  }
  // A place without a cell holds no chip to clear, so removing the last chip's cell completes the
  // goal.
  GridTile(grid, 0, 2).ChipKind = NoCell;
  level.Mode = ClearChipsGoal;
  EXPECT_TRUE(level.IsGoalReached(grid));
}

// A code without a chip gives a cell that is not there, layer letters and all; nothing can strike
// it and it is not drawn, so its layers are no part of the tile-layer goal.
TEST_F(LevelTest, LayersOnANoCellAreNoPartOfTheTileGoal) {
  level.Mode = TileLayersGoal;
  Field({"x 1y xf", "", "", "", "", "", "", ""});
  ASSERT_FALSE(GridTile(grid, 0, 0).IsCell());
  ASSERT_FALSE(GridTile(grid, 0, 2).IsCell());
  struct Case {
    const char* Label;
    int LayersLeft;  // on the one cell that is there
    bool Reached;
    float Progress;
  };
  const Case cases[] = {
      {"the cell's layer still there", 1, false, 0.0f},
      {"the cell's layer broken", 0, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Only the middle cell is changed. If the layer letters of the codes on either side counted,
    // the goal would stay open in the second case too.
    GridTile(grid, 0, 1).TileLayers = c.LayersLeft;
    EXPECT_EQ(c.Reached, level.IsGoalReached(grid));
    EXPECT_FLOAT_EQ(c.Progress, level.GoalProgress(grid));
  }
}

TEST_F(LevelTest, MissingGoalsAreMetWithoutDividingByZero) {
  Field({"1 2 3", "", "", "", "", "", "", ""});
  level.Mode = ScoreGoal;
  EXPECT_EQ(level.GoalProgress(grid), 1.0f) << "no CompleteScore";
  level.Mode = CollectGoal;
  EXPECT_TRUE(level.IsGoalReached(grid));
  EXPECT_EQ(level.GoalProgress(grid), 1.0f) << "nothing to collect";
  level.Mode = TileLayersGoal;
  EXPECT_EQ(level.GoalProgress(grid), 1.0f) << "no layers at the start";
}

TEST_F(LevelTest, PooledAndSeparateBonusTargets) {
  level.PrepareLevel();
  // The list has ten slots. Slots 1 and 2 are the lightning bonuses, whose targets are pooled
  // unless the level asks for separate ones.
  level.BonusesToCut = {0, 2, 1, 0, 0, 0, 0, 0, 0, 0};
  // The counts are one per colour, three here, followed by the ten bonus slots, so the 3 belongs
  // to slot 1.
  level.AddCutCounts({0, 0, 0, /*bonus slots*/ 0, 3, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(level.IsCollectGoalReached()) << "three row lines meet pooled targets of 2 and 1";
  EXPECT_EQ(level.CollectGoalCount(), 1);
  level.SeparateLightningBonusesToCut = true;
  // Counted apart, slot 2 has none of its one bonus, and the surplus of slot 1 no longer helps it.
  EXPECT_FALSE(level.IsCollectGoalReached());
  EXPECT_EQ(level.CollectGoalCount(), 2);
  level.BonusesToCut[9] = 1;
  EXPECT_EQ(level.CollectGoalCount(), 3);
}

TEST_F(LevelTest, HugeTargetsAddUpWithoutOverflow) {
  // A level file's targets read as large as an int holds; two of them pooled pass its range.
  level.PrepareLevel();
  level.Mode = CollectGoal;
  level.BonusesToCut = {0, 2147483647, 4, 0, 0, 0, 0, 0, 0, 0};
  level.AddCutCounts({0, 0, 0, /*bonus slots*/ 0, 10, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(level.IsCollectGoalReached());
  // The pooled target is 2147483647 + 4 = 2147483651; less the 10 already cut, 2147483641 are
  // left, which fits an int again.
  EXPECT_EQ(2147483641, level.BonusesLeftToCut(1, 4));
  level.ChipsToCut = {2147483647, 2147483647, 0};
  // The total is the pooled 2147483651 plus twice 2147483647, so it has to be summed in a type
  // wider than a 32-bit int.
  EXPECT_NEAR(1.5522e-9f, level.GoalProgress(grid), 1e-12f) << "10 of 6442450945";
}

TEST_F(LevelTest, UsefulCutsCountOnlyOpenTargets) {
  level.PrepareLevel();
  level.ChipsToCut = {5, 0, 2};
  level.BonusesToCut = {0, 0, 0, 0, 0, 1, 0, 0, 0, 2};
  level.AddCutCounts({4, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Colour 0 has one left, colour 1 has no target, colour 2 is done; one fireball and two wildcards.
  EXPECT_EQ(level.UsefulCuts({3, 3, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5}), 1 + 1 + 2);
  // UsefulCuts only asks; the counts recorded before must be unchanged.
  EXPECT_EQ(level.CutPerColour, (std::vector<int>{4, 9, 2}));
}

TEST_F(LevelTest, MovesAndTimeLimits) {
  level.FullMoves = 10;
  level.MovesUsed = 9;
  EXPECT_TRUE(level.HasMovesOrTimeLeft());
  EXPECT_FLOAT_EQ(level.UsedFraction(), 0.9f);
  level.MovesUsed = 10;
  EXPECT_FALSE(level.HasMovesOrTimeLeft());
  // A time limit makes the level timed, whatever moves it also names.
  level.FullTime = 60.0f;
  // The selected entry adds 50 percent to the time limit, so 60 seconds become 90. Time is left at
  // 89 and used up at 90.
  GameplaySettings.LevelTimeAdd.Values = {0, 50};
  GameplaySettings.LevelTimeAdd.Index = 1;
  level.Elapsed = 89.0f;
  EXPECT_TRUE(level.IsTimed());
  // All 10 moves are still used up here, so the answer must come from the time alone.
  EXPECT_TRUE(level.HasMovesOrTimeLeft());
  EXPECT_FLOAT_EQ(level.UsedFraction(), 89.0f / 90.0f);
  level.Elapsed = 90.0f;
  EXPECT_FALSE(level.HasMovesOrTimeLeft());
  level.FullTime = 0.0f;
  level.FullMoves = 0;
  EXPECT_FALSE(level.HasMovesOrTimeLeft());
  EXPECT_EQ(level.UsedFraction(), 1.0f) << "a level without a limit has used it up";
}

TEST_F(LevelTest, SkipLevelUsesUpTheLimitAndReachesOneStar) {
  level.CompleteScore = 4000;
  level.FullMoves = 12;
  level.Score = 1200;
  level.SkipLevel();
  // The score is raised to CompleteScore, which is worth one star, and not beyond it.
  EXPECT_EQ(level.Score, 4000);
  EXPECT_EQ(level.MovesUsed, 12);
  EXPECT_FALSE(level.HasMovesOrTimeLeft());
}

TEST_F(LevelTest, EndBonusContinuesWhileGoalMetAndMovesLeft) {
  level.CompleteScore = 100;
  level.FullMoves = 3;
  level.Score = 200;
  Field({"1", "", "", "", "", "", "", ""});
  // Set once more so that the check does not depend on whether starting the level resets the
  // score.
  level.Score = 200;
  EXPECT_TRUE(level.EndBonusContinues(grid));
  // The goal is still met and moves remain, so this flag alone ends the bonus.
  level.AddEndLevelBonus = false;
  EXPECT_FALSE(level.EndBonusContinues(grid));
}

// Under the score, tile and collect goals every booster acts. Without refill nothing is earned
// and no start bonus placed: only the chain score, the obstacles' pace and the fireball of the
// add-fireball action (where the level sells it) are left for a booster to change.
TEST_F(LevelTest, BoostersThatChangeNothingUnderTheClearTheChipsGoals) {
  struct Case {
    int Booster;
    bool Acts;
    bool ActsWithAddFireball;
  };
  const Case cases[] = {
      {BoosterStart2Rainbows, false, false},   {BoosterStart2Fireballs, false, false},
      {BoosterStart2Lightnings, false, false}, {BoosterFireballChain5, false, false},
      {BoosterFireball5x5, false, true},       {BoosterFireballTiles18, false, false},
      {BoosterMega, false, true},              {BoosterLightningTiles6, false, false},
      {BoosterStart2Rain2Fire, false, false},  {BoosterRainbowScore5300, false, false},
      {BoosterRainbowScore4500, false, false}, {BoosterLightningHW, false, false},
      {BoosterFireballTiles21, false, false},  {BoosterTileScore125, true, true},
      {BoosterFromFriends, false, false},      {BoosterSlowObstaclesX2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(BoosterNames[c.Booster]);
    for (int mode : {ScoreGoal, TileLayersGoal, CollectGoal, ClearChipsGoal, MemoryGoal}) {
      level.Mode = mode;
      // Relies on the order of the goal constants: the score, tile and collect goals come first,
      // and the two clearing goals after CollectGoal.
      bool refill = mode <= CollectGoal;
      // The previous mode's turn switched the add-fireball action on, so the actions are cleared
      // before the check without it.
      level.InGameActions = {};
      EXPECT_EQ(refill || c.Acts, level.BoosterTakesEffect(c.Booster)) << "mode " << mode;
      level.InGameActions[ActionAddFireball] = true;
      EXPECT_EQ(refill || c.ActsWithAddFireball, level.BoosterTakesEffect(c.Booster))
          << "mode " << mode << ", add fireball sold";
    }
  }
  // These two are the values around the real boosters, and neither may be taken for one.
  EXPECT_FALSE(level.BoosterTakesEffect(BoosterNone));
  EXPECT_FALSE(level.BoosterTakesEffect(BoosterCount));
}

}  // namespace
