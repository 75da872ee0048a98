// The check over the default data: every achievement goal has a reward in "ar.desc" and a name and
// a description in "achievements.txt". Runs in CI over data/.

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/text/StringUtilities.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementTexts.h"
#include "tests/game/level/DataSources.h"
#include "tests/support/MountedFolders.h"

namespace {

// A string table as the data build stores it: UTF-16 little-endian behind FF FE.
std::string AsStoredTable(const std::string& utf8) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : Utf8ToWide(utf8)) {
    // The low byte goes first: 'A', 0x0041, is stored as 41 00.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

int CountRewardBlocks(const std::string& text) {
  int count = 0;
  // The comparison adds 1 for a matching block and 0 for another.
  for (const TextPair& block : DescDocument(text).Blocks) count += block.First == "<Reward>";
  return count;
}

TEST(AchievementData, EveryGoalHasAReward) {
  std::string text = ReadDataSource("ar.desc");
  EXPECT_EQ(CountRewardBlocks(text), 41);
  ReadAchievementRewards(text);
  for (int id = 0; id < AchievementManager::GoalCount; ++id) {
    const Reward& reward = AchievementManagerInstance.Rewards[id];
    // An id without a name key, such as 27, is not a goal, so its reward is not judged.
    if (AchievementNameKey(id).empty()) continue;
    // Either currency is enough, but neither may be negative: 5 gold with -1 coins passes this
    // check and fails the next.
    EXPECT_TRUE(reward.Gold > 0 || reward.Coins > 0) << "goal " << id << " pays nothing";
    EXPECT_TRUE(reward.Gold >= 0 && reward.Coins >= 0) << "goal " << id << " takes money";
  }
}

TEST(AchievementData, EveryGoalHasANameAndADescription) {
  MountedFolders folders;
  // The table is converted and written first, then the folder is mounted, and only then can
  // LoadFile find it by name.
  folders.Data.WriteFile("achievements.txt", AsStoredTable(ReadDataSource("achievements.txt")));
  folders.Mount();
  LocalizationInstance.LoadFile("achievements.txt");
  CreateAchievements();
  std::vector<ProgressRecord> records;
  AchievementManagerInstance.CollectProgress(records);
  // The exact count keeps the loop below from passing on an empty or shortened list.
  ASSERT_EQ(records.size(), 38u);
  for (const ProgressRecord& record : records) {
    for (const std::string& key : {AchievementNameKey(record.Id), AchievementDescKey(record.Id)}) {
      ASSERT_FALSE(key.empty()) << "goal " << record.Id;
      std::u16string text = LocalizationInstance.GetText(key);
      // A text equal to its own key counts as missing, just as an empty one does.
      EXPECT_TRUE(!text.empty() && text != WidenString(key)) << key << " has no text";
    }
  }
}

TEST(AchievementData, IdsThatAreNotGoalsHaveNoTexts) {
  // 27, 33 and 35 are gaps between goal ids, while 41 and -1 lie beyond the ends. Both lookups
  // answer these with an empty key, which the reward test above relies on to skip them.
  for (int id : {27, 33, 35, 41, -1}) {
    EXPECT_EQ(AchievementNameKey(id), "") << id;
    EXPECT_EQ(AchievementDescKey(id), "") << id;
  }
  EXPECT_EQ(AchievementNameKey(11), "ac_ach_10k_chips_name");
  EXPECT_EQ(AchievementDescKey(40), "ac_ach_booster_per_level_x_4_desc");
}

}  // namespace
