/*
 * Checks when score goals are reached: those for single gains at once, those for level and total
 * score only when UpdateAll runs at a level's end.
 */
#include "meta/achievements/AchievementScore.h"

#include <gtest/gtest.h>

#include "tests/meta/ProgressionTest.h"

namespace {

using AchievementScoreTest = ProgressionTest;

TEST_F(AchievementScoreTest, OneGainOf8000ReachesItsGoal) {
  RecordScoreGain(7999, 6);
  EXPECT_EQ(StateOf(14), GoalOpen);
  RecordScoreGain(8000, 6);
  EXPECT_EQ(StateOf(14), GoalReached);
}

TEST_F(AchievementScoreTest, TwentyGainsOf3000AreNeeded) {
  for (int gain = 0; gain < 19; ++gain) RecordScoreGain(3000, 4);
  // One point short of 3000, so this gain does not count and the goal stays at 19 of 20.
  RecordScoreGain(2999, 4);
  EXPECT_EQ(StateOf(13), GoalOpen);
  RecordScoreGain(3500, 4);
  EXPECT_EQ(StateOf(13), GoalReached);
}

TEST_F(AchievementScoreTest, LevelAndTotalScoreGoalsWaitForTheLevelsEnd) {
  StatisticsInstance.TotalScore = 999000;
  // Brings the total to exactly 1000000, goal 16's target, yet the goal stays open until
  // UpdateAll.
  RecordScoreGain(1000, 5);
  StatisticsInstance.ScorePerLevel = 100000;
  EXPECT_EQ(StateOf(15), GoalOpen);
  EXPECT_EQ(StateOf(16), GoalOpen);
  AchievementManagerInstance.UpdateAll();
  EXPECT_EQ(StateOf(15), GoalReached);
  EXPECT_EQ(StateOf(16), GoalReached);
}

TEST_F(AchievementScoreTest, ATotalPastTheIntRangeStillCounts) {
  // The goal must compare the full 64-bit total; only the listed value is cut to the int limit.
  StatisticsInstance.TotalScore = 5000000000;
  AchievementManagerInstance.EvaluateAll();
  std::vector<ProgressRecord> records;
  AchievementManagerInstance.CollectProgress(records);
  EXPECT_EQ(StateOf(16), GoalDone);
  EXPECT_EQ(records[16].Id, 16);
  EXPECT_EQ(records[16].Current, 2147483647) << "the list shows the most an int holds";
}

}  // namespace
