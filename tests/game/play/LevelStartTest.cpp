#include "game/play/LevelStart.h"

#include <array>
#include <vector>

#include "game/level/BonusKind.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementEntry.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/statistics/StatisticsRecording.h"
#include "tests/game/play/GameSceneFixture.h"

namespace {

// Goal 0: a chain of eight chips or more.
constexpr int LongChainGoal = 0;
constexpr int LongChain = 9;

class LevelStartTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    CreateAchievements();
    LoadAchievementRewards("ar.desc");
  }

  // The goal as the achievement list shows it.
  static AchievementEntry ListEntry(int id) {
    std::vector<ProgressRecord> records;
    AchievementManagerInstance.CollectProgress(records);
    AchievementEntry entry;
    for (const ProgressRecord& record : records) {
      if (record.Id == id) entry.Progress = record;
    }
    return entry;
  }
};

// A goal reached in play, then the level left for the map through the pause dialog: the
// achievement scene never opened, and the next level start keeps the reward to be claimed.
TEST_F(LevelStartTest, AGoalReachedInALevelLeftThroughThePauseDialogStaysToBeClaimed) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  RecordChain(LongChain, std::array<int, BonusSlotCount>{});
  ASSERT_EQ(GoalReached, ListEntry(LongChainGoal).Progress.State);
  GameSceneInstance.OnBack();
  Frames(200);
  ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
  ClickCurrent(*PauseGameSceneInstance.MapButton);
  Frames(200);
  ASSERT_EQ(&MapSceneInstance, CurrentScene);

  StartLevel(MovesLevel);
  Frames(200);
  ASSERT_EQ(&GameSceneInstance, CurrentScene) << "the next level started";
  AchievementEntry entry = ListEntry(LongChainGoal);
  EXPECT_TRUE(entry.IsClaimable());
  EXPECT_FALSE(entry.IsDone()) << "its reward is shown, not the done mark";
  Settings = SettingsRecord();
  LoadSettings();
  EXPECT_EQ(std::vector<int>{LongChainGoal}, Settings.JustAchievedAchievements) << "kept over a restart";
}

// The same goal, the level left for the map and the game quit there: the start-up's evaluation of
// the next run keeps the reward to be claimed as well.
TEST_F(LevelStartTest, AGoalReachedInALevelLeftForTheMapStaysToBeClaimedAfterARestart) {
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  RecordChain(LongChain, std::array<int, BonusSlotCount>{});
  GameSceneInstance.OnBack();
  Frames(200);
  ClickCurrent(*PauseGameSceneInstance.MapButton);
  Frames(200);
  ASSERT_EQ(&MapSceneInstance, CurrentScene);

  Settings = SettingsRecord();
  LoadSettings();
  LoadAchievementRewards("ar.desc");
  EXPECT_TRUE(ListEntry(LongChainGoal).IsClaimable());
  EXPECT_EQ(std::vector<int>{LongChainGoal}, Settings.JustAchievedAchievements);
}

}  // namespace
