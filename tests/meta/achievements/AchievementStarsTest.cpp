/*
 * Checks the goals that count stars over all level packs. Each test fills the shared packs first
 * and then calls UpdateAll, since nothing recorded during play moves these goals. Three of them
 * count levels with at least three, two or one stars, and two count the stars themselves.
 */
#include "meta/achievements/AchievementStars.h"

#include <gtest/gtest.h>

#include "tests/meta/ProgressionTest.h"

namespace {

class AchievementStarsTest : public ProgressionTest {
 protected:
  // A pack of levels finished with these numbers of stars (0: open, not finished).
  static void FinishLevels(const std::vector<int>& stars) {
    LevelPack pack;
    for (int index = 0; index < static_cast<int>(stars.size()); ++index) {
      // Progress is stored as stars plus one, so 0 stars become 1, an open level, and 3 stars
      // become 4.
      pack.Levels.push_back({index + 1, stars[index] + 1, 0});
    }
    LevelPacks.Packs.push_back(pack);
  }
};

TEST_F(AchievementStarsTest, StarGoalsMoveOnlyAtALevelsEnd) {
  FinishLevels(std::vector<int>(34, 3));
  RecordChain(3, {});
  RecordScoreGain(1500, 3);
  EXPECT_EQ(StateOf(23), GoalOpen);
  AchievementManagerInstance.UpdateAll();
  EXPECT_EQ(StateOf(23), GoalReached) << "34 levels with three stars";
  EXPECT_EQ(StateOf(22), GoalOpen) << "34 of 50 with two or more";
  EXPECT_EQ(StateOf(24), GoalReached) << "102 stars";
  EXPECT_EQ(StateOf(25), GoalOpen);
}

TEST_F(AchievementStarsTest, LevelsCountByTheirStarsAcrossPacks) {
  FinishLevels(std::vector<int>(30, 1));
  FinishLevels(std::vector<int>(20, 2));
  FinishLevels({3, 3, 3, 3, 0});
  AchievementManagerInstance.UpdateAll();
  std::vector<ProgressRecord> records;
  AchievementManagerInstance.CollectProgress(records);
  struct Expected {
    int Id;
    int Current;
    int State;
  };
  // Four levels have three stars, 20 + 4 at least two and 30 + 20 + 4 at least one; the stars add
  // up to 30 + 40 + 12 = 82.
  const Expected expected[] = {
      {23, 4, GoalOpen}, {22, 24, GoalOpen}, {21, 54, GoalReached}, {24, 82, GoalOpen}, {25, 82, GoalOpen},
  };
  for (int i = 0; i < 5; ++i) {
    // The star goals stand at positions 21 to 25 of the list, in the order 23, 22, 21, 24, 25.
    const ProgressRecord& record = records[21 + i];
    EXPECT_EQ(record.Id, expected[i].Id);
    EXPECT_EQ(record.Current, expected[i].Current) << "goal " << expected[i].Id;
    EXPECT_EQ(record.State, expected[i].State) << "goal " << expected[i].Id;
  }
}

TEST_F(AchievementStarsTest, ALevelStartSettlesAnUnpaidGoalAsDone) {
  FinishLevels(std::vector<int>(25, 3));
  AchievementManagerInstance.UpdateAll();
  ASSERT_EQ(StateOf(23), GoalReached);
  AchievementManagerInstance.EvaluateAll();
  EXPECT_EQ(StateOf(23), GoalDone);
}

}  // namespace
