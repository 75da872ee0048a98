/*
 * Checks how events of play turn into counters: chains, score gains, levels left and requests
 * sent. Each test calls the recording functions directly and reads the global StatisticsInstance.
 * Some counters add up over the whole game, while others keep the best single chain, turn run or
 * level, so the order of calls and the point where a level starts matter.
 */
#include "meta/statistics/StatisticsRecording.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/meta/ProgressionTest.h"

namespace {

class StatisticsRecordingTest : public ProgressionTest {
 protected:
  // A reference to the global: assigning a new Statistics() to it, as the table tests do, resets
  // the very object the recording functions write to.
  Statistics& statistics = StatisticsInstance;
};

// ChainsInARow[n] is the longest run of chains of at least n. The chain of 20 starts a run of 1 in
// every slot; the chain of 0 lengthens slot 0 to 2 and ends the others, whose best stays 1.
TEST_F(StatisticsRecordingTest, ChainLengthsAreCountedUpTo16) {
  RecordChain(20, {});
  RecordChain(0, {});
  EXPECT_EQ(statistics.Chains[16], 1) << "a chain of 20 counts as 16";
  EXPECT_EQ(statistics.Chains[0], 1);
  EXPECT_EQ(statistics.LevelChainLengths, (std::vector<int>{16, 0}));
  EXPECT_EQ(statistics.ChainsInARow[0], 2);
  EXPECT_EQ(statistics.ChainsInARow[1], 1) << "the chain of 0 breaks the run";
  EXPECT_EQ(statistics.ChainsInARow[16], 1);
}

TEST_F(StatisticsRecordingTest, ChainsInARowRunWithinALevelOnly) {
  struct Case {
    const char* Label;
    std::vector<std::vector<int>> Levels;  // chain lengths, level by level
    int AtLeast3;
    int AtLeast6;
    int AtLeast7;
  };
  // In { 6, 7, 3, 6, 6 } all five reach 3, the 3 cuts the run of 6 or more into two of 2, and a
  // single chain reaches 7.
  const Case cases[] = {
      {"one level", {{6, 7, 3, 6, 6}}, 5, 2, 1},
      {"the same chains over two levels", {{6, 7, 3}, {6, 6}}, 3, 2, 1},
      {"a run split by a level start", {{6, 7}, {6, 6, 6}}, 3, 3, 1},
      {"short chains only", {{3, 4, 5}}, 3, 0, 0},
  };
  for (const Case& c : cases) {
    statistics = Statistics();
    for (const std::vector<int>& level : c.Levels) {
      // Emptying this list is what marks a level's start for the runs. The bests in ChainsInARow
      // are left alone and carry over.
      statistics.LevelChainLengths.clear();
      for (int length : level) RecordChain(length, {});
    }
    EXPECT_EQ(statistics.ChainsInARow[3], c.AtLeast3) << c.Label;
    EXPECT_EQ(statistics.ChainsInARow[6], c.AtLeast6) << c.Label;
    EXPECT_EQ(statistics.ChainsInARow[7], c.AtLeast7) << c.Label;
  }
}

TEST_F(StatisticsRecordingTest, BonusesAreAddedUpAndTheMostInOneChainKept) {
  // Slot 0 is never read; 1..4 lines, 5..8 areas, 9 wildcards.
  RecordChain(9, {7, 1, 1, 0, 1, 2, 0, 0, 0, 3});
  RecordChain(5, {0, 0, 0, 2, 0, 0, 0, 1, 0, 0});
  EXPECT_EQ(statistics.Bonuses, (std::array<int, 10>{0, 1, 1, 2, 1, 2, 0, 1, 0, 3}));
  // Slots 0, 1, 5 and 9 hold the most in one chain: all bonuses, lines, areas and wildcards. The
  // first chain has 1+1+0+1 = 3 lines, 2 areas and 3 wildcards, 8 in all; the second has 2 lines
  // and 1 area and beats none of them.
  EXPECT_EQ(statistics.BonusesInChain, (std::array<int, 10>{8, 3, 0, 0, 0, 2, 0, 0, 0, 3}));
}

TEST_F(StatisticsRecordingTest, ScoreGainsAreCountedByBand) {
  struct Case {
    int Gain;
    int ChainCells;
    int Band;  // -1: no band counts it
  };
  // A band is 1000 points wide and the last takes everything from 10000 up. A loss falls into band
  // 0, and a gain without chain cells into none, yet both still change the total.
  const Case cases[] = {
      {999, 3, 0}, {1000, 3, 1}, {10999, 8, 10}, {25000, 12, 10}, {5000, 0, -1}, {-3000, 3, 0},
  };
  for (const Case& c : cases) {
    statistics = Statistics();
    RecordScoreGain(c.Gain, c.ChainCells);
    std::array<int, 11> bands{};
    if (c.Band >= 0) bands[c.Band] = 1;
    EXPECT_EQ(statistics.ScorePerTurn, bands) << c.Gain << " points, " << c.ChainCells << " cells";
    EXPECT_EQ(statistics.TotalScore, c.Gain) << c.Gain << " points";
  }
}

TEST_F(StatisticsRecordingTest, TheTotalScoreGrowsPastTheIntRangeAndStopsAtItsOwn) {
  statistics.TotalScore = 2147480000;
  RecordScoreGain(10000, 5);
  EXPECT_EQ(statistics.TotalScore, 2147490000);
  // Adding 10000 here would overflow a signed 64-bit number, so the sum has to stop at the limit.
  statistics.TotalScore = std::numeric_limits<std::int64_t>::max() - 5;
  RecordScoreGain(10000, 5);
  EXPECT_EQ(statistics.TotalScore, std::numeric_limits<std::int64_t>::max());
}

TEST_F(StatisticsRecordingTest, ALevelLeftKeepsItsBestsAndItsSessionRecord) {
  statistics.ScorePerLevel = 9000;
  statistics.InGameActionsPerLevel = {1, 0, 4, 0, 0, 0};
  statistics.LevelActionUses = {3, 0, 2, 1, 0, 0};
  CurrentLevel.Session.LevelName = "level004.lvl";
  CurrentLevel.Score = 12000;
  CurrentLevel.CompleteScore = 10000;
  // Both calls add a session record, but the best score moves only with true. The action bests are
  // taken slot by slot: 3 beats 1, while 4 stays over 2. The percentage is 12000 of 10000, so it
  // may pass 100.
  RecordLevelSession(12000, false);
  EXPECT_EQ(statistics.ScorePerLevel, 9000) << "moves or time were left";
  EXPECT_EQ(statistics.InGameActionsPerLevel, (std::array<int, 6>{3, 0, 4, 1, 0, 0}));
  RecordLevelSession(12000, true);
  EXPECT_EQ(statistics.ScorePerLevel, 12000);
  ASSERT_EQ(statistics.SessionList.size(), 2u);
  EXPECT_EQ(statistics.SessionList[1].LevelName, "level004.lvl");
  EXPECT_EQ(statistics.SessionList[1].Score, 12000);
  EXPECT_EQ(statistics.SessionList[1].PctgComplete, 120);
  EXPECT_EQ(statistics.SessionList[1].TimeOfDay.Seconds, Now);
}

TEST_F(StatisticsRecordingTest, TheBoostersTakenAreCountedWhenTheLevelIsLeft) {
  struct Case {
    std::vector<int> Taken;
    std::array<int, 17> Boosters;
    std::array<int, 4> PerLevel;
  };
  // The numbers 0, 17 and -1 are left out of both counters, so the third case counts as a level
  // with one booster. PerLevel counts levels by boosters taken, starting at one: three go to slot
  // 2, five to the last slot, and a level with none is not counted.
  const Case cases[] = {
      {{}, {}, {0, 0, 0, 0}},
      {{2, 5, 15}, {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 1, 0}},
      {{15, 0, 17, -1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 0}},
      {{1, 1, 1, 1, 1}, {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    statistics = Statistics();
    CurrentLevel.Session.Boosters = c.Taken;
    RecordLevelSession(0, true);
    EXPECT_EQ(statistics.Boosters, c.Boosters) << testing::PrintToString(c.Taken);
    EXPECT_EQ(statistics.BoostersPerLevel, c.PerLevel) << testing::PrintToString(c.Taken);
  }
}

// Kinds outside the three slots are ignored and must not write past the array.
TEST_F(StatisticsRecordingTest, SentRequestsOfKnownKindsOnly) {
  RecordRequestSent(0);
  RecordRequestSent(2);
  RecordRequestSent(3);
  RecordRequestSent(-1);
  EXPECT_EQ(statistics.SentRequests, (std::array<int, 3>{1, 0, 1}));
}

TEST_F(StatisticsRecordingTest, TheFiftiethEnergyRequestIsSettledAtOnceAndPaysNothing) {
  statistics.SentRequests[0] = 49;
  // Goals already met are settled before the gold is noted, so the comparison sees only what the
  // fiftieth request does.
  AchievementManagerInstance.EvaluateAll();
  int gold = Settings.Money[GoldResource];
  RecordRequestSent(0);
  EXPECT_FALSE(AchievementManagerInstance.HasNew()) << "the social goal is checked and done";
  EXPECT_EQ(Settings.Money[GoldResource], gold);
}

}  // namespace
