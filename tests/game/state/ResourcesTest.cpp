/*
 * Checks how resource balances change, what statistics and achievements hear of it, and when the
 * settings file is written. The balances live in the global Settings, so tests set the entries
 * they depend on, and the recorders show the hook calls.
 */
#include "game/state/Resources.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/GameServices.h"
#include "game/state/Settings.h"
#include "tests/game/state/RecordingHooks.h"
#include "tests/support/MountedFolders.h"

namespace {

using Events = std::vector<std::string>;

TEST(Resources, AddingCountsAndTellsButDoesNotSave) {
  MountedFolders folders;
  folders.Mount();
  RecordingStatistics statistics;
  RecordingAchievements achievements;
  AddResource(GoldResource, 40);
  // 7 is not a resource kind, so the call changes no balance and reaches neither hook.
  AddResource(7, 5);
  EXPECT_EQ(GetResource(GoldResource), 40);
  EXPECT_EQ(GetResource(7), 0);
  EXPECT_FALSE(IsResourceKind(4));
  EXPECT_EQ(statistics.Events, (Events{"earned 1 40"}));
  EXPECT_EQ(achievements.Events, (Events{"added 1"}));
  // Empty text means that no settings file was written; unlike spending, adding leaves the saving
  // to others.
  EXPECT_EQ(folders.ReadText("settings.txt", true), "");
}

TEST(Resources, SpendingNeverGoesBelowZeroAndCountsTheWholeAmount) {
  MountedFolders folders;
  folders.Mount();
  RecordingStatistics statistics;
  RecordingAchievements achievements;
  Settings.Money[GoldResource] = 30;
  SpendResource(GoldResource, 50);
  EXPECT_EQ(GetResource(GoldResource), 0);
  // The balance stops at 0 after 30, yet the statistics book the full 50 asked for.
  EXPECT_EQ(statistics.Events, (Events{"spent 1 50"}));
  EXPECT_EQ(achievements.Events, (Events{"spent 1"}));
  EXPECT_NE(folders.ReadText("settings.txt", true).find("Money={ 0, 0, 5, 1 }"), std::string::npos);
}

TEST(Resources, BalancesDoNotWrapRound) {
  constexpr int Most = std::numeric_limits<int>::max();
  struct Case {
    const char* Label;
    int Balance;
    bool Spend;
    int Amount;
    int Left;
  };
  // Prices come from the gameplay data, where a negative one gives gold back.
  const Case cases[] = {
      {"an addition past the top", Most - 1, false, 10, Most},
      {"a negative price spent at the top", Most, true, -1, Most},
      {"a negative price spent near the top", Most - 5, true, -50, Most},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Set directly, so that the starting balance does not pass through the code under test.
    // Spending -50 at five below the top would add 50 and overflow, and has to stop at the top.
    Settings.Money[CoinsResource] = c.Balance;
    if (c.Spend) {
      SpendResource(CoinsResource, c.Amount);
    } else {
      AddResource(CoinsResource, c.Amount);
    }
    EXPECT_EQ(GetResource(CoinsResource), c.Left);
  }
}

TEST(Settings, JustAchievedAchievementsMergeWithoutDuplicates) {
  MountedFolders folders;
  folders.Mount();
  RecordingAchievements achievements;
  Settings.JustAchievedAchievements = {4};
  // 4 is already there and is skipped, while 7 and 9 are appended in the order they come.
  achievements.NewIds = {7, 4, 9};
  MergeJustAchievedAchievements();
  EXPECT_EQ(Settings.JustAchievedAchievements, (std::vector<int>{4, 7, 9}));
  RemoveJustAchievedAchievement(4);
  // Removing an id that is not in the list changes nothing.
  RemoveJustAchievedAchievement(99);
  EXPECT_EQ(Settings.JustAchievedAchievements, (std::vector<int>{7, 9}));
  EXPECT_NE(folders.ReadText("settings.txt", true).find("JustAchievedAchievements={ 7, 9 }"), std::string::npos);
}

}  // namespace
