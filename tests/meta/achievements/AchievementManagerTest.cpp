/*
 * Checks how goals are listed, evaluated, paid and reported, always through the one shared manager
 * instance. A test sets statistics or rewards, has the manager evaluate or pay, then compares goal
 * states, money and recorded calls. A goal moves from open to reached when its count meets the
 * target during play, and from reached to done once it is settled, so the order of recording,
 * evaluating and paying decides what each test sees. Rewards are looked up by goal id, while
 * progress is listed in an order of its own.
 */
#include "meta/achievements/AchievementManager.h"

#include <gtest/gtest.h>

#include "meta/statistics/StatisticsFile.h"
#include "tests/meta/ProgressionTest.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScrambledText.h"

namespace {

using Events = std::vector<std::string>;

std::string RewardBlock(int gold, int coins) {
  return "<Reward>\n{\n   Gold=" + std::to_string(gold) + "\n   Coins=" + std::to_string(coins) + "\n}\n";
}

// An outside achievements service that keeps what it is told.
class RecordingAchievementService : public AchievementListener {
 public:
  explicit RecordingAchievementService(std::vector<std::string>& calls) : Calls(calls) {}
  void ShowAchievements() override { Calls.push_back("show"); }
  void ReportProgress(int id, int percent, bool reached, bool isNew) override {
    // The two flags are appended only when set, so an open goal reads "goal 1 50%" and a fresh one
    // "goal 0 100% reached new".
    Calls.push_back("goal " + std::to_string(id) + " " + std::to_string(percent) + "%" + (reached ? " reached" : "") +
                    (isNew ? " new" : ""));
  }
  void ReportScore(int points) override { Calls.push_back("score " + std::to_string(points)); }

 private:
  std::vector<std::string>& Calls;
};

class AchievementManagerTest : public ProgressionTest {
 protected:
  // A reference to the global, so that free functions such as LoadAchievementRewards act on the
  // same rewards the tests read here.
  AchievementManager& manager = AchievementManagerInstance;

  std::vector<std::string>& ListenToTheService() {
    // The manager owns the listener, but the listener only refers to serviceCalls, so it must not
    // be called once the fixture is gone.
    manager.Listeners.push_back(std::make_unique<RecordingAchievementService>(serviceCalls));
    return serviceCalls;
  }

  std::vector<std::string> serviceCalls;
};

TEST_F(AchievementManagerTest, TheListHolds38GoalsInItsOrder) {
  std::vector<ProgressRecord> records;
  manager.CollectProgress(records);
  std::vector<int> ids, targets;
  for (const ProgressRecord& record : records) {
    ids.push_back(record.Id);
    targets.push_back(record.Target);
  }
  // Position and id differ: 11 and 12 follow 3, 23 comes before 21, and 27, 33 and 35 do not
  // occur. From 13 to 20 the two agree, which other tests rely on when they index by id.
  EXPECT_EQ(ids, (std::vector<int>{0,  1,  2,  3,  11, 12, 4,  5,  6,  7,  8,  9,  10, 13, 14, 15, 16, 17, 18,
                                   19, 20, 23, 22, 21, 24, 25, 26, 32, 28, 34, 29, 30, 36, 31, 37, 38, 39, 40}));
  EXPECT_EQ(targets, (std::vector<int>{8,   16,  100, 5,  10000, 100000, 100, 50, 300, 2,  3,   4,  5,
                                       20,  1,   100000, 1000000, 60, 70, 120, 400, 25, 50, 54, 100, 200,
                                       100, 5,   10,  3,  5,     50,     5,   75, 3,   15, 60,  4}));
}

TEST_F(AchievementManagerTest, RewardsAreTakenFromRewardBlocksInOrder) {
  std::string text = "<Bonus>\n{\n   Gold=999\n}\n";
  // Block n pays n gold, so a value shows which block it came from: goal 40 must hold 41. Blocks
  // 42 to 45 and the one with an empty Gold lie past the end of the table.
  for (int id = 0; id < 45; ++id) text += RewardBlock(id + 1, 1000 * (id + 1));
  text += "<Reward>\n{\n   Gold=\n}\n";
  folders.Data.WriteFile("ar.desc", Scrambled(text));
  folders.Mount();
  LoadAchievementRewards("ar.desc");
  EXPECT_EQ(manager.Rewards[0].Gold, 1) << "the foreign block takes no goal";
  EXPECT_EQ(manager.Rewards[0].Coins, 1000);
  EXPECT_EQ(manager.Rewards[40].Gold, 41);
  EXPECT_EQ(manager.Rewards[40].Coins, 41000) << "the blocks after the 41st are skipped";
}

TEST_F(AchievementManagerTest, GoalsAShortFileDoesNotReachPayNothing) {
  folders.Data.WriteFile("ar.desc", Scrambled(RewardBlock(30, 0) + "<Reward>\n{\n   Coins=500\n}\n"));
  folders.Mount();
  // A leftover reward on a goal the two-block file does not reach; loading has to reset it to zero
  // instead of keeping it.
  manager.Rewards[5] = {7, 7};
  LoadAchievementRewards("ar.desc");
  EXPECT_EQ(manager.Rewards[0].Gold, 30);
  EXPECT_EQ(manager.Rewards[1].Gold, 0);
  EXPECT_EQ(manager.Rewards[1].Coins, 500);
  EXPECT_EQ(manager.Rewards[5].Gold, 0);
}

TEST_F(AchievementManagerTest, AStoredCountReachesItsGoalAtStartUp) {
  // The single count at index 9 is enough for goal 0, whose target is 8, and too little for goal
  // 1, whose target is 16.
  std::string stored = "Chains={ 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 }\n";
  folders.User.WriteFile("statistics.txt", Scrambled(stored));
  folders.Mount();
  // The kinds are dropped and created again after the statistics are loaded, so they start from
  // the stored count. A goal met that way is done at once, not reached, and so is not new.
  manager.DeleteAll();
  LoadStatistics();
  CreateAchievements();
  LoadAchievementRewards("ar.desc");
  EXPECT_EQ(StateOf(0), GoalDone);
  EXPECT_EQ(StateOf(1), GoalOpen);
  EXPECT_FALSE(manager.HasNew());
}

TEST_F(AchievementManagerTest, RewardPointsAreLoggedWithTheLevel) {
  struct Case {
    int Gold;
    int Coins;
    int Points;
  };
  // The cases fit 5 points per gold plus 1 per 40 coins, rounded down: 3 gold and 4000 coins give
  // 15 + 100. Ten coins would round to 0 but still give 1; only an empty reward gives none.
  const Case cases[] = {{100, 0, 500}, {0, 100, 2}, {0, 10, 1}, {0, 0, 0}, {3, 4000, 115}};
  CurrentLevelId = {4, 0};
  RecordingAnalytics analytics;
  // The first logged event brings an "init" event with it. Initialising here lets the loop's clear
  // remove it, so each case compares only its own two events.
  InitAnalytics();
  for (const Case& c : cases) {
    analytics.Events.clear();
    manager.Rewards[7] = {c.Gold, c.Coins};
    manager.LogRewardPoints(7);
    std::string points = std::to_string(c.Points);
    EXPECT_EQ(analytics.Events, (Events{"event 30 7 " + points, "event 31 4 " + points}))
        << c.Gold << " gold, " << c.Coins << " coins";
  }
}

TEST_F(AchievementManagerTest, AGoalOutsideTheTableLogsNoPoints) {
  RecordingAnalytics analytics;
  // Every valid goal pays, so points above 0 would reveal a read outside the table; 41 and -1 are
  // the ids just beyond its ends.
  manager.Rewards.fill({50, 50});
  manager.LogRewardPoints(41);
  manager.LogRewardPoints(-1);
  EXPECT_EQ(analytics.Events, (Events{"init", "event 30 41 0", "event 31 -1 0", "event 30 -1 0", "event 31 -1 0"}));
}

TEST_F(AchievementManagerTest, AGivenRewardIsAddedSavedAndLogged) {
  LevelPacks.ReadLevelPacks("<LevelPack>\n{\n   Name=stage01\n   Levels={1, 2, 3}\n}\n");
  // Progress 1 marks a level as open but unfinished, which makes level 3 the last opened one and
  // the level named in the events.
  LevelPacks.Packs[0].Levels[2].Progress = 1;
  RecordingAnalytics analytics;
  manager.Rewards[12] = {200, 5000};
  Settings.Money = {10, 20, 5, 1};
  manager.GiveReward(12);
  // Money holds coins first and gold second, the reverse of the reward: 10 + 5000 coins and 20 +
  // 200 gold. In the events 200 gold count 1000 points and 5000 coins 125.
  EXPECT_EQ(Settings.Money, (std::array<int, 4>{5010, 220, 5, 1}));
  EXPECT_EQ(StatisticsInstance.MoneyEarned, (std::array<int, 4>{5000, 200, 0, 0}));
  EXPECT_NE(folders.ReadText("settings.txt", true).find("Money={ 5010, 220, 5, 1 }"), std::string::npos);
  EXPECT_EQ(analytics.Events,
            (Events{"init", "event 38 3 1000", "event 40 3 1000", "event 39 3 125", "event 48 3 125"}))
      << "no level is being played: the last opened one";
}

TEST_F(AchievementManagerTest, OnlyAGoalPaysAReward) {
  RecordingAnalytics analytics;
  manager.Rewards.fill({50, 50});
  Settings.Money = {0, 0, 5, 1};
  manager.GiveReward(41);
  manager.GiveReward(-1);
  EXPECT_EQ(Settings.Money, (std::array<int, 4>{0, 0, 5, 1}));
  EXPECT_EQ(analytics.Events, Events{});
}

TEST_F(AchievementManagerTest, ProgressIsReportedInPercentUpToTheTarget) {
  std::vector<std::string>& calls = ListenToTheService();
  // Each record is id, current, target, state. 150 of 100 is capped at 100%, a target of 0 must
  // not be divided by, and 30000000 times 100 would overflow a 32-bit int. Only GoalReached counts
  // as new; GoalDone is merely reached.
  manager.ReportProgress({{0, 150, 100, GoalReached},
                          {1, 50, 100, GoalOpen},
                          {2, 5, 0, GoalDone},
                          {3, 30000000, 100000000, GoalOpen},
                          {4, 2147483647, 2147483647, GoalDone}});
  EXPECT_EQ(calls, (Events{"goal 0 100% reached new", "goal 1 50%", "goal 2 0% reached", "goal 3 30%",
                           "goal 4 100% reached"}));
}

TEST_F(AchievementManagerTest, CheckingAKindPaysItsReachedGoalsOnceAndSettlesThem) {
  manager.Rewards[0] = {20, 0};
  manager.Rewards[1] = {100, 0};
  RecordChain(16, {});
  ASSERT_EQ(StateOf(0), GoalReached);
  ASSERT_EQ(StateOf(1), GoalReached);
  // Read after the chain of 16 has reached both goals, so the difference is the rewards alone: 20
  // + 100, paid by the first check and not again by the second.
  int gold = Settings.Money[GoldResource];
  manager.CheckAchievement(manager.Achievements[0].get());
  manager.CheckAchievement(manager.Achievements[0].get());
  manager.CheckAchievement(nullptr);
  EXPECT_EQ(Settings.Money[GoldResource], gold + 120);
  EXPECT_EQ(StateOf(0), GoalDone);
  EXPECT_EQ(StateOf(1), GoalDone);
}

TEST_F(AchievementManagerTest, ALevelsEndReportsEveryGoalAndTheTotalScore) {
  LevelScoreTable.RecordScore("OfflinePlayerId", "level001.lvl", 4200);
  LevelScoreTable.RecordScore("OfflinePlayerId", "level002.lvl", 800);
  // Goal 15 needs 100000 in a level and is met; goal 16 needs 1000000 in total and stands at 10%.
  // The reported score comes from the level table instead, 4200 + 800, after the 38 goals.
  StatisticsInstance.ScorePerLevel = 100000;
  StatisticsInstance.TotalScore = 100000;
  std::vector<std::string>& calls = ListenToTheService();
  manager.UpdateAll();
  ASSERT_EQ(calls.size(), 39u);
  EXPECT_EQ(calls[15], "goal 15 100% reached new");
  EXPECT_EQ(calls[16], "goal 16 10%");
  EXPECT_EQ(calls.back(), "score 5000");
}

TEST_F(AchievementManagerTest, NewIdsAreTheReachedGoalsInListOrder) {
  StatisticsInstance.ScorePerLevel = 100000;
  RecordChain(11, {});
  manager.UpdateAll();
  // The 99 must vanish: collecting replaces what the vector held. A chain of 11 reaches goal 0
  // (target 8) but not goal 1 (target 16).
  std::vector<int> ids = {99};
  manager.CollectNewIds(ids);
  EXPECT_EQ(ids, (std::vector<int>{0, 15}));
  MergeJustAchievedAchievements();
  EXPECT_EQ(Settings.JustAchievedAchievements, (std::vector<int>{0, 15})) << "through game state's seam";
}

TEST_F(AchievementManagerTest, CreatingTwiceKeepsOneSetOfKinds) {
  // The fixture has already created the kinds, so a second call must not double them. DeleteAll
  // has to reset the separate Social and Money pointers along with the list.
  CreateAchievements();
  EXPECT_EQ(manager.Achievements.size(), 9u);
  manager.DeleteAll();
  EXPECT_TRUE(manager.Achievements.empty());
  EXPECT_EQ(manager.Social, nullptr);
  EXPECT_EQ(manager.Money, nullptr);
}

}  // namespace
