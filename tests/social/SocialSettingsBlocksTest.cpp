/*
 * Checks how push timers, ad timers and shop offers pass through the settings file. A test puts
 * scrambled text in the user folder, mounts again and calls LoadSettings, or hands plain text to
 * ReadSettingsDocument. It then looks at the shared RemotePushTimersInstance, GameAdHostInstance
 * and OffersInstance, and at the text that SettingsText builds or SaveSettings stores. Besides the
 * plain round trip, the cases cover absent or partial blocks, values at the ends of their types
 * and the way an older save wrote "no offer".
 */
#include "social/SocialSettingsBlocks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/GameServices.h"
#include "game/state/DescGetters.h"
#include "game/state/SettingsFile.h"
#include "social/SocialServices.h"
#include "social/services/SocialStartup.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

class SocialSettingsBlocksTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallSocialHooks();
    // The pack's name and its two levels match the LevelPackProgress block of PlayedSettings,
    // which holds two values per list. The byte-for-byte comparison covers that block too, so a
    // change to one needs a change to the other.
    LevelPacks.ReadLevelPacks("<LevelPack>\n{\n   Name=stage01\n   Levels={1, 2}\n}\n");
    folders.Mount();
  }

  MountedFolders folders;
};

// A long-played game: two friends lately told they were outscored, a video and an interstitial
// shown, more level starts since than the pacing needed, and an offer cooling down (its "none"
// reads back from a first save as the int maximum, which is written as it is read).
const char* const PlayedSettings =
    "Sound=1\n"
    "Music=1\n"
    "PushNotifications=1\n"
    "FullScreen=0\n"
    "CustomCursor=0\n"
    "FirstLaunch=0\n"
    "TotalGameTime=360000\n"
    "RateCount=4\n"
    "GPGLoginAtStart=1\n"
    "LifetimeRevenue=0\n"
    "PaymentsNum=0\n"
    "<LevelPackProgress>\n"
    "{\n"
    "   Name=stage01\n"
    "   ProgressMain={ 3, 1 }\n"
    "   TriesMain={ 0, 2 }\n"
    "}\n"
    "Money={ 10, 45, 3, 1 }\n"
    "<EnergyRefillTimer>\n"
    "{\n"
    "   Time=2208988000\n"
    "}\n"
    "<RemotePushTimer>\n"
    "{\n"
    "   Time=2208985200\n"
    "   Id=17\n"
    "}\n"
    "<RemotePushTimer>\n"
    "{\n"
    "   Time=4102444800\n"
    "   Id=vk9\n"
    "}\n"
    "<ShowVideoTimer>\n"
    "{\n"
    "   Time=2208984000\n"
    "}\n"
    "<ShowInterstitialTimer>\n"
    "{\n"
    "   Time=2208987000\n"
    "}\n"
    "ShowInterstitialCooldownLevels=-2\n"
    "JustAchievedAchievements={ 3 }\n"
    "<Offers>\n"
    "{\n"
    "   OfferIdx=1\n"
    "   Level=12\n"
    "   CurrentAttemptsNum=2\n"
    "   CurrentOffer=2147483647\n"
    "   CurrentOfferStartTime=0\n"
    "   CooldownStartTime=2208986000\n"
    "}\n";

TEST_F(SocialSettingsBlocksTest, TheTimerBlocksReadBackByteForByte) {
  folders.User.WriteFile(SettingsFileName, Scrambled(PlayedSettings));
  // SetUp mounted the folders before the settings file was written, so they are mounted again
  // ahead of the load.
  folders.Mount();
  LoadSettings();
  ASSERT_EQ(RemotePushTimersInstance.Timers.size(), 2u);
  EXPECT_EQ(RemotePushTimersInstance.Timers[1].Id, "vk9");
  // 4102444800 lies above 2147483647, so a time squeezed through a signed 32-bit integer on its
  // way would show here.
  EXPECT_EQ(RemotePushTimersInstance.Timers[1].Time, 4102444800);
  EXPECT_EQ(GameAdHostInstance.VideoTimer.Time, 2208984000);
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, 2208987000);
  EXPECT_EQ(GameAdHostInstance.ShowInterstitialCooldownLevels, -2) << "saved with its sign";
  EXPECT_EQ(OffersInstance.CooldownStartTime, 2208986000) << "the offers are read too";
  // The text is compared in memory first and then as saved, which tells a fault in reading or
  // formatting from one in storing the file.
  EXPECT_EQ(SettingsText(), PlayedSettings);
  SaveSettings();
  EXPECT_EQ(folders.ReadText(SettingsFileName, true), PlayedSettings);
}

TEST_F(SocialSettingsBlocksTest, AFreshGameWritesIdleAdTimersAndNoPushTimer) {
  std::string text = SettingsText();
  // One search string fixes the order as well as the values: video timer, interstitial timer, then
  // the level count, directly after the closing brace of the block before. Idle ad timers are
  // written with a time of 0, while an empty push timer list writes no block at all.
  EXPECT_NE(text.find("}\n<ShowVideoTimer>\n{\n   Time=0\n}\n<ShowInterstitialTimer>\n{\n   Time=0\n}\n"
                      "ShowInterstitialCooldownLevels=1\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("<RemotePushTimer>"), std::string::npos);
}

TEST_F(SocialSettingsBlocksTest, TheAdTimersAreTakenInEitherOrderAndWhatIsMissingStays) {
  struct Case {
    const char* Label;
    const char* Text;
    std::int64_t Video;
    std::int64_t Interstitial;
    int Levels;
  };
  // A tag that is absent or differs in case leaves its timer alone, and so does a count with no
  // value. A block that is present but has no Time is different: it sets the timer to 0 instead of
  // keeping the 5.
  const Case cases[] = {
      {"the other order", "<ShowInterstitialTimer>\n{\n   Time=20\n}\n<ShowVideoTimer>\n{\n   Time=10\n}\n", 10, 20, 7},
      {"no blocks", "ShowInterstitialCooldownLevels=0\n", 5, 6, 0},
      {"an empty count", "ShowInterstitialCooldownLevels=\n", 5, 6, 7},
      {"a tag of another case", "<showvideotimer>\n{\n   Time=10\n}\n", 5, 6, 7},
      {"a block without its time", "<ShowVideoTimer>\n{\n}\n", 0, 6, 7},
  };
  for (const Case& c : cases) {
    // Set anew for every case to three different values, none of which occurs in the texts, so a
    // field that was left alone can be told from one that was read.
    GameAdHostInstance.VideoTimer.Time = 5;
    GameAdHostInstance.InterstitialTimer.Time = 6;
    GameAdHostInstance.ShowInterstitialCooldownLevels = 7;
    ReadSettingsDocument(DescDocument(c.Text));
    EXPECT_EQ(GameAdHostInstance.VideoTimer.Time, c.Video) << c.Label;
    EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, c.Interstitial) << c.Label;
    EXPECT_EQ(GameAdHostInstance.ShowInterstitialCooldownLevels, c.Levels) << c.Label;
  }
}

TEST_F(SocialSettingsBlocksTest, TheOffersBlockGoesToTheShopsOffers) {
  ReadSettingsDocument(DescDocument("<Offers>\n{\n   OfferIdx=2\n   CurrentAttemptsNum=5\n}\n"));
  EXPECT_EQ(OffersInstance.OfferIdx, 2);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 5);
  EXPECT_NE(SettingsText().find("<Offers>\n{\n   OfferIdx=2\n"), std::string::npos);
}

// Time stamps and a level count at the ends of their types, as a damaged or edited file may hold.
const char* const ExtremeTimers =
    "Money={ 10, 45, 3, 1 }\n"
    "<RemotePushTimer>\n{\n   Time=-9223372036854775808\n   Id=17\n}\n"
    "<RemotePushTimer>\n{\n   Time=9223372036854775807\n   Id=18\n}\n"
    "<ShowVideoTimer>\n{\n   Time=-9223372036854775808\n}\n"
    "<ShowInterstitialTimer>\n{\n   Time=9223372036854775807\n}\n"
    "ShowInterstitialCooldownLevels=-2147483648\n"
    "<Offers>\n{\n   OfferIdx=0\n   CurrentAttemptsNum=2147483647\n   CurrentOffer=0\n"
    "   CurrentOfferStartTime=9223372036854775807\n   CooldownStartTime=-9223372036854775808\n}\n";

TEST_F(SocialSettingsBlocksTest, TimesAndCountsAtTheEndsOfTheirRangeAreHeldAndTheTimersRunOn) {
  constexpr std::int64_t Now = 2208988800;
  FakeClock clock;
  clock.Set(Now);
  GameClock = &clock;
  // The 1800 is the running time that TimeLeft gives back further down.
  OffersInstance.List = {Offer{3, 1800, 86400, 25, 0, 1}};
  folders.User.WriteFile(SettingsFileName, Scrambled(ExtremeTimers));
  folders.Mount();
  LoadSettings();
  // Looked at before UpdateAdTimers, which moves a time ahead of the clock back to Now and so
  // hides what the load made of the 64-bit maximum.
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, LatestTimeStamp);
  UpdateAdTimers();
  EXPECT_EQ(GameAdHostInstance.VideoTimer.Time, 0);
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, Now) << "a time ahead of the clock is now";
  ASSERT_EQ(RemotePushTimersInstance.Timers.size(), 2u);
  // The lowest 64-bit value has become 0 and the highest LatestTimeStamp. Unlike the interstitial
  // timer, a push timer may stay ahead of the clock.
  EXPECT_EQ(RemotePushTimersInstance.Timers[0].Time, 0);
  EXPECT_EQ(RemotePushTimersInstance.Timers[1].Time, LatestTimeStamp);
  EXPECT_EQ(OffersInstance.CurrentOfferStartTime, LatestTimeStamp);
  EXPECT_EQ(OffersInstance.CooldownStartTime, 0);

  // Level starts count downwards, which is how PlayedSettings comes to hold -2. One step below
  // INT_MIN would overflow a signed int, which is undefined in C++.
  GameAdHostInstance.CountLevelStart();
  EXPECT_EQ(GameAdHostInstance.ShowInterstitialCooldownLevels, INT_MIN) << "the count stays at its floor";
  GameAdHostInstance.ShowInterstitial();
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, Now) << "the last one was just now: refused";
  // The loaded start is LatestTimeStamp. Measured from there the elapsed time would be negative
  // and more than 1800 would seem to be left.
  OffersInstance.Update();
  EXPECT_TRUE(OffersInstance.IsRunning());
  EXPECT_EQ(OffersInstance.TimeLeft(), 1800) << "started ahead of the clock: its time runs from now";
  // The file left the attempts at INT_MAX, so a count of 2 after two attempts shows that the win
  // put it back to 0.
  OffersInstance.OnLevelWon(0);
  for (int attempt = 0; attempt < 2; ++attempt) OffersInstance.OnLevelAttempt(0);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 2) << "a win started the count anew";
  OffersInstance.CurrentAttemptsNum = INT_MAX;
  OffersInstance.OnLevelAttempt(0);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, INT_MAX) << "the count stays at its ceiling";
  // The timer at 0 goes and the one at LatestTimeStamp stays, so the entry now at index 0 is the
  // one with Id 18.
  EXPECT_TRUE(RemotePushTimersInstance.ExpireOld());
  ASSERT_EQ(RemotePushTimersInstance.Timers.size(), 1u) << "told before 1970: long over";
  EXPECT_EQ(RemotePushTimersInstance.Timers[0].Id, "18");
}

TEST_F(SocialSettingsBlocksTest, NoOfferReadsBackAsMinusOneSoEveryStartWritesTheSameFile) {
  // 4294967295 is 2^32 - 1, the bits of -1 read as an unsigned 32-bit number.
  folders.User.WriteFile(SettingsFileName, Scrambled("Money={ 10, 45, 3, 1 }\n<Offers>\n{\n   CurrentOffer=4294967295\n}\n"));
  folders.Mount();
  LoadSettings();
  EXPECT_EQ(OffersInstance.CurrentOffer, Offers::NoOffer) << "as an older save wrote it";
  SaveSettings();
  std::string first = folders.ReadText(SettingsFileName, true);
  EXPECT_NE(first.find("   CurrentOffer=-1\n"), std::string::npos) << first;
  OffersInstance = Offers();
  // A value the file does not hold: if the load skipped CurrentOffer, the 5 would remain and the
  // next check would fail.
  OffersInstance.CurrentOffer = 5;
  LoadSettings();
  EXPECT_EQ(OffersInstance.CurrentOffer, Offers::NoOffer);
  SaveSettings();
  EXPECT_EQ(folders.ReadText(SettingsFileName, true), first);
}

}  // namespace
