/*
 * Checks when chain lengths move the achievement goals between open, reached and done. The tests
 * preset counters in StatisticsInstance, record one or more chains and read the goal back by its
 * id. Recording a chain both updates the counters and tests the goals, while EvaluateAll works
 * from the counters alone.
 */
#include "meta/achievements/AchievementChainLength.h"

#include <gtest/gtest.h>

#include "tests/meta/ProgressionTest.h"

namespace {

using AchievementChainLengthTest = ProgressionTest;

TEST_F(AchievementChainLengthTest, AFirstChainOfNineReachesTheLongTrailAtOnce) {
  RecordChain(9, {});
  EXPECT_EQ(StateOf(0), GoalReached);
  EXPECT_EQ(StateOf(1), GoalOpen);
  EXPECT_TRUE(AchievementManagerInstance.HasNew());
}

TEST_F(AchievementChainLengthTest, TheHundredthLongChainReachesItsGoal) {
  // The preset 99 chains of seven count as long, and the chain of five does not; the chain of six
  // makes 100.
  StatisticsInstance.Chains[7] = 99;
  RecordChain(5, {});
  EXPECT_EQ(StateOf(2), GoalOpen);
  RecordChain(6, {});
  EXPECT_EQ(StateOf(2), GoalReached);
}

TEST_F(AchievementChainLengthTest, LongChainGoalsAreTestedOnlyOnALongChain) {
  // Both goals are already met by these counters, yet they stay open until a chain of six has them
  // tested.
  StatisticsInstance.Chains[6] = 100;
  StatisticsInstance.ChainsInARow[6] = 5;
  RecordChain(5, {});
  EXPECT_EQ(StateOf(2), GoalOpen);
  EXPECT_EQ(StateOf(3), GoalOpen);
  RecordChain(6, {});
  EXPECT_EQ(StateOf(2), GoalReached);
  EXPECT_EQ(StateOf(3), GoalReached);
}

TEST_F(AchievementChainLengthTest, FiveLongChainsInARowWithinOneLevel) {
  RecordChains(6, 4);
  // Emptying the list stands for a new level. Without it the fifth long chain in a row would come
  // from the second batch.
  StatisticsInstance.LevelChainLengths.clear();
  RecordChains(7, 4);
  EXPECT_EQ(StateOf(3), GoalOpen) << "runs do not join across levels";
  RecordChain(6, {});
  EXPECT_EQ(StateOf(3), GoalReached);
}

TEST_F(AchievementChainLengthTest, ChipsInChainsAreTestedOnEveryChain) {
  // 16 x 624 = 9984 chips; the chain of three makes 9987 and the chain of thirteen exactly 10000.
  StatisticsInstance.Chains[16] = 624;
  RecordChain(3, {});
  EXPECT_EQ(StateOf(11), GoalOpen) << "9987 chips";
  RecordChain(13, {});
  EXPECT_EQ(StateOf(11), GoalReached);
  EXPECT_EQ(StateOf(12), GoalOpen);
}

TEST_F(AchievementChainLengthTest, AnEvaluationSettlesEveryGoalFromTheCounters) {
  RecordChain(9, {});
  StatisticsInstance.Chains[16] = 1;
  AchievementManagerInstance.EvaluateAll();
  EXPECT_EQ(StateOf(0), GoalDone) << "reached and unpaid becomes done";
  EXPECT_EQ(StateOf(1), GoalDone) << "reached by the counters alone";
  // Done is not final: with the counters at zero, the next evaluation opens the goal again.
  StatisticsInstance.ResetCounters();
  AchievementManagerInstance.EvaluateAll();
  EXPECT_EQ(StateOf(0), GoalOpen);
}

}  // namespace
