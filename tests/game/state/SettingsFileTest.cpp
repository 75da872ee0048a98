/*
 * Drives the settings through their whole cycle: defaults, reading a document, writing the text,
 * and loading and saving the file in the per-user folder. The state lives in globals such as
 * Settings, LevelPacks and the refill timers, so the fixture sets up one level pack and mounts its
 * folders before a test calls the load, read and save functions. Blocks with other owners pass
 * through the GameSettingsBlocks hooks, which one test replaces for as long as its own object
 * lives.
 */
#include "game/state/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "game/GameServices.h"
#include "game/state/Resources.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

// Stand-ins for the owners of the other blocks: each writes and reads back one marker.
class MarkerBlocks : public SettingsBlockHooks {
 public:
  MarkerBlocks() { GameSettingsBlocks = this; }
  ~MarkerBlocks() override { GameSettingsBlocks = Previous; }

  void WriteRemotePushTimers(DescWriter& writer) override { writer.WriteString("Marker", "push"); }
  void WriteAdTimers(DescWriter& writer) override { writer.WriteString("Marker", "ads"); }
  void WriteOffers(DescWriter& writer) override {
    // The lines inside the block go to a writer of their own, while the outer writer opens and
    // closes the block around them.
    DescWriter block;
    writer.BeginBlock(block, "<Offers>");
    block.WriteInt("Seen", 3);
    writer.EndBlock(block);
  }
  void AddRemotePushTimer(const GameTimerAndId& timer) override { PushIds.push_back(timer.Id); }
  void ReadAdTimers(const DescDocument& settings) override { settings.GetString("Marker", AdsMarker); }
  void ReadOffers(const DescDocument& offers) override { offers.GetInt("Seen", OffersSeen); }

  std::vector<std::string> PushIds;
  std::string AdsMarker;
  int OffersSeen = 0;

 private:
  // Member initialisers run before the constructor body, so this still gets the hooks that were
  // installed earlier, and the destructor can put them back.
  SettingsBlockHooks* Previous = GameSettingsBlocks;
};

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The pack has the name and the three levels that the LevelPackProgress block of
    // PlayedSettings refers to, so it must exist before that text is read.
    LevelPacks.ReadLevelPacks("<LevelPack>\n{\n   Name=stage01\n   Levels={1, 2, 3}\n}\n");
    folders.Mount();
  }

  MountedFolders folders;
};

// Every value away from its default, as a long-played game has them.
const char* const PlayedSettings =
    "Sound=0\n"
    "Music=1\n"
    "PushNotifications=0\n"
    "FullScreen=0\n"
    "CustomCursor=1\n"
    "FirstLaunch=0\n"
    "TotalGameTime=3000000000\n"
    "RateCount=7\n"
    "GPGLoginAtStart=0\n"
    "LifetimeRevenue=499\n"
    "PaymentsNum=2\n"
    "<LevelPackProgress>\n"
    "{\n"
    "   Name=stage01\n"
    "   ProgressMain={ 4, 2, 1 }\n"
    "   TriesMain={ 0, 3, 1 }\n"
    "}\n"
    "Money={ 120, 45, 3, 0 }\n"
    "<EnergyRefillTimer>\n"
    "{\n"
    "   Time=4102444800\n"
    "}\n"
    "<BoosterFromFriendsRefillTimer>\n"
    "{\n"
    "   Time=4102448400\n"
    "}\n"
    "JustAchievedAchievements={ 12, 4 }\n";

TEST_F(SettingsFileTest, AFreshGameHasTheDefaults) {
  // Changed before the defaults are set, because the starting energy comes from it: the third
  // Money entry is 6 here and 5 in the tests that leave it alone.
  GameplaySettings.EnergyMaxValue = 6;
  SetDefaultSettings();
  LoadSettings();
  EXPECT_TRUE(Settings.Sound);
  EXPECT_TRUE(Settings.FullScreen);
  EXPECT_FALSE(Settings.CustomCursor);
  EXPECT_TRUE(Settings.FirstLaunch);
  EXPECT_EQ(Settings.Money, (std::array<int, 4>{0, 0, 6, 1}));
  EXPECT_EQ(LevelPacks.Packs[0].Levels[0].Progress, 1) << "level one is open";
  // A fresh game's text has no BoosterFromFriendsRefillTimer block and no JustAchievedAchievements
  // line, while the energy timer is written even at time 0.
  EXPECT_EQ(SettingsText(),
            "Sound=1\nMusic=1\nPushNotifications=1\nFullScreen=1\nCustomCursor=0\nFirstLaunch=1\n"
            "TotalGameTime=0\nRateCount=0\nGPGLoginAtStart=1\nLifetimeRevenue=0\nPaymentsNum=0\n"
            "<LevelPackProgress>\n{\n   Name=stage01\n   ProgressMain={ 1, 0, 0 }\n   TriesMain={ 0, 0, 0 }\n}\n"
            "Money={ 0, 0, 6, 1 }\n"
            "<EnergyRefillTimer>\n{\n   Time=0\n}\n");
}

TEST_F(SettingsFileTest, ASavedFileReadsBackByteForByte) {
  folders.User.WriteFile("settings.txt", Scrambled(PlayedSettings));
  folders.Mount();
  LoadSettings();
  EXPECT_FALSE(Settings.Sound);
  EXPECT_TRUE(Settings.CustomCursor);
  EXPECT_EQ(Settings.TotalGameTime, 3000000000) << "more than 24.8 days of play";
  EXPECT_EQ(Settings.Money, (std::array<int, 4>{120, 45, 3, 0}));
  EXPECT_EQ(EnergyRefillTimerInstance.Time, 4102444800) << "a time stamp past 2038";
  ASSERT_EQ(BoosterFromFriendsRefillTimers.size(), 1u);
  EXPECT_EQ(Settings.JustAchievedAchievements, (std::vector<int>{12, 4}));
  // Level numbers count from one: 2 picks the second entry of TriesMain={ 0, 3, 1 }, which is 3.
  EXPECT_EQ(LevelPacks.Packs[0].GetTries({2, 0}), 3);
  // Compared twice: first the text made from memory, then the same text after a trip through the
  // saved file.
  EXPECT_EQ(SettingsText(), PlayedSettings);
  SaveSettings();
  EXPECT_EQ(folders.ReadText("settings.txt", true), PlayedSettings);
}

TEST_F(SettingsFileTest, MoneyListsReplaceOnlyTheirEntries) {
  struct Case {
    const char* Line;
    std::array<int, 4> Money;
  };
  // Entries are matched by position, and those the list does not reach get their defaults: { 10,
  // 20 } is followed by 5 and 1. Entries past the fourth are dropped, and negative ones become 0.
  const Case cases[] = {
      {"Money={ 10, 20 }\n", {10, 20, 5, 1}},
      {"Money={ }\n", {0, 0, 5, 1}},
      {"Money={ 1, 2, 3, 4, 5, 6 }\n", {1, 2, 3, 4}},
      {"Sound=1\n", {0, 0, 5, 1}},
      {"Money={ -2147483648, 2147483647, -1 }\n", {0, 2147483647, 0, 1}},
  };
  for (const Case& c : cases) {
    // No case expects a 9, so an entry that the read left untouched would show.
    Settings.Money = {9, 9, 9, 9};
    ReadSettingsDocument(DescDocument(c.Line));
    EXPECT_EQ(Settings.Money, c.Money) << c.Line;
  }
}

TEST_F(SettingsFileTest, ANegativePlayTimeReadsAsNoneAndAFullBalanceStillTopsUpNothing) {
  ReadSettingsDocument(DescDocument("TotalGameTime=-9223372036854775808\nMoney={ 0, 0, 5, 2147483647 }\n"));
  EXPECT_EQ(Settings.TotalGameTime, 0);
  // The two halves are opposites. With a timer present and the balance at the largest int, where
  // one more would overflow, nothing changes; with no timer and a balance of 0, one booster is
  // added.
  BoosterFromFriendsRefillTimers.emplace_back();
  TopUpFriendBooster();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 2147483647);
  ReadSettingsDocument(DescDocument("Money={ 0, 0, 5, 0 }\n"));
  BoosterFromFriendsRefillTimers.clear();
  TopUpFriendBooster();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 1);
}

TEST_F(SettingsFileTest, OtherBlocksGoToTheirOwners) {
  MarkerBlocks blocks;
  // Each RemotePushTimer block gives one call, in file order. The marker for the ads stands at the
  // top level of the document, outside any block. Seen=9 sits in a block nobody owns and must not
  // replace the 3 from Offers.
  ReadSettingsDocument(DescDocument(
      "<RemotePushTimer>\n{\n   Time=100\n   Id=friend1\n}\n<RemotePushTimer>\n{\n   Time=200\n   Id=friend2\n}\n"
      "Marker=ads\n<Offers>\n{\n   Seen=3\n}\n<Unknown>\n{\n   Seen=9\n}\n"));
  EXPECT_EQ(blocks.PushIds, (std::vector<std::string>{"friend1", "friend2"}));
  EXPECT_EQ(blocks.AdsMarker, "ads");
  EXPECT_EQ(blocks.OffersSeen, 3);
  std::string text = SettingsText();
  std::size_t energy = text.find("<EnergyRefillTimer>");
  std::size_t push = text.find("Marker=push");
  std::size_t ads = text.find("Marker=ads");
  std::size_t offers = text.find("<Offers>");
  EXPECT_TRUE(energy < push && push < ads && ads < offers) << text;
}

TEST_F(SettingsFileTest, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreSaved) {
  const std::string garbage = "\x01\x02 not a settings file \xff";
  folders.User.WriteFile("settings.txt", garbage);
  folders.Mount();
  LoadSettings();
  EXPECT_EQ(Settings.Money, (std::array<int, 4>{0, 0, 5, 1}));
  // Checked after the save, when settings.txt already holds new text, so these bytes can only come
  // from the copy set aside.
  SaveSettings();
  EXPECT_EQ(folders.User.ReadFile("settings-unreadable-1.txt"), garbage);
  EXPECT_EQ(folders.ReadText("settings.txt", true), SettingsText());
}

TEST_F(SettingsFileTest, KeptFilesAreNeverReplaced) {
  folders.User.WriteFile("settings-unreadable-1.txt", "older");
  // An empty file counts as unreadable too. Number 1 is taken, so this one has to be kept as
  // number 2.
  folders.User.WriteFile("settings.txt", "");
  folders.Mount();
  LoadSettings();
  EXPECT_EQ(folders.User.ReadFile("settings-unreadable-1.txt"), "older");
  EXPECT_TRUE(std::filesystem::exists(folders.User.Path() + "/settings-unreadable-2.txt"));
}

// A plain TEST, because the fixture's SetUp would mount the folder whose absence matters here.
TEST(SettingsFile, NothingIsWrittenBeforeThePerUserFolderIsMounted) {
  EXPECT_FALSE(WriteSettings("settings.txt"));
}

}  // namespace
