/*
 * Drives the statistics and achievements through the pointers that game state calls, then reads
 * the totals from the global instances behind them. The fixture installs those services and
 * creates the achievements before each test, so a call on GameStatistics lands in
 * StatisticsInstance. The last test shows that a global reset undoes that installation as well as
 * the counters.
 */
#include "meta/MetaServices.h"

#include <gtest/gtest.h>

#include "game/state/Resources.h"
#include "tests/meta/ProgressionTest.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

using MetaServicesTest = ProgressionTest;

TEST_F(MetaServicesTest, WhatGameStateReportsIsCountedHere) {
  // The second argument holds counts by bonus index: its single 1 at index 1 is what Bonuses[1]
  // shows below.
  GameStatistics->RecordChain(9, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  CurrentLevel.CompleteScore = 1000;
  CurrentLevel.AddChainScore(3, 3);
  GameStatistics->AddObstacleDestroyed(LockObstacle);
  GameAchievements->OnObstacles();
  // One paid action raises two counters, InGameActions and LevelActionUses.
  GameStatistics->CountPaidAction(ActionDetonate);
  AddResource(GoldResource, 10);
  SpendResource(GoldResource, 4);
  const Statistics& statistics = StatisticsInstance;
  EXPECT_EQ(statistics.Chains[9], 1);
  EXPECT_EQ(statistics.Bonuses[1], 1);
  EXPECT_EQ(statistics.ScorePerTurn[1], 1) << "a chain of three scores 1550 with the default tuning";
  EXPECT_EQ(statistics.TotalScore, 1550);
  EXPECT_EQ(statistics.Obstacles[LockObstacle], 1);
  EXPECT_EQ(statistics.InGameActions[ActionDetonate], 1);
  EXPECT_EQ(statistics.LevelActionUses[ActionDetonate], 1);
  EXPECT_EQ(statistics.MoneyEarned[GoldResource], 10);
  EXPECT_EQ(statistics.MoneySpent[GoldResource], 4);
  EXPECT_EQ(StateOf(0), GoalReached) << "the chain of nine told the achievements";
}

TEST_F(MetaServicesTest, CountersOutsideTheirRangeAreIgnored) {
  // Each index is the nearest one outside its array: 3 for three obstacles, 4 and -1 for four
  // resources, 6 for six actions. Comparing whole arrays also catches a count that landed in a
  // wrong slot.
  GameStatistics->AddObstacleDestroyed(3);
  GameStatistics->AddMoneyEarned(4, 10);
  GameStatistics->AddMoneySpent(-1, 10);
  GameStatistics->CountPaidAction(6);
  const Statistics& statistics = StatisticsInstance;
  EXPECT_EQ(statistics.Obstacles, (std::array<int, 3>{}));
  EXPECT_EQ(statistics.MoneyEarned, (std::array<int, 4>{}));
  EXPECT_EQ(statistics.MoneySpent, (std::array<int, 4>{}));
  EXPECT_EQ(statistics.InGameActions, (std::array<int, 6>{}));
}

TEST_F(MetaServicesTest, AResetReturnsEverythingToItsFirstState) {
  // Each global is first moved off its initial value, so the checks after the reset cannot pass on
  // untouched state.
  RecordChain(9, {});
  AchievementManagerInstance.Rewards[3] = {5, 5};
  SessionCountdownMs = 10;
  ResetAllGlobals();
  EXPECT_EQ(StatisticsInstance.Chains[9], 0);
  EXPECT_TRUE(StatisticsInstance.LevelChainLengths.empty());
  EXPECT_TRUE(AchievementManagerInstance.Achievements.empty());
  EXPECT_EQ(AchievementManagerInstance.Rewards[3].Gold, 0);
  EXPECT_EQ(SessionCountdownMs, -1);
  // The pointer can still be called after the reset, but what it now points to leaves
  // StatisticsInstance alone.
  GameStatistics->RecordChain(9, {});
  EXPECT_EQ(StatisticsInstance.Chains[9], 0) << "until start-up installs them, the seams count nothing";
}

}  // namespace
