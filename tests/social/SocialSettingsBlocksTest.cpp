#include "social/SocialSettingsBlocks.h"

#include <gtest/gtest.h>

#include "engine/files/DescDocument.h"
#include "game/GameServices.h"
#include "game/state/SettingsFile.h"
#include "social/SocialServices.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

class SocialSettingsBlocksTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallSocialHooks();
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
  folders.Mount();
  LoadSettings();
  ASSERT_EQ(RemotePushTimersInstance.Timers.size(), 2u);
  EXPECT_EQ(RemotePushTimersInstance.Timers[1].Id, "vk9");
  EXPECT_EQ(RemotePushTimersInstance.Timers[1].Time, 4102444800);
  EXPECT_EQ(GameAdHostInstance.VideoTimer.Time, 2208984000);
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, 2208987000);
  EXPECT_EQ(GameAdHostInstance.ShowInterstitialCooldownLevels, -2) << "saved with its sign";
  EXPECT_EQ(OffersInstance.CooldownStartTime, 2208986000) << "the offers are read too";
  EXPECT_EQ(SettingsText(), PlayedSettings);
  SaveSettings();
  EXPECT_EQ(folders.ReadText(SettingsFileName, true), PlayedSettings);
}

TEST_F(SocialSettingsBlocksTest, AFreshGameWritesIdleAdTimersAndNoPushTimer) {
  std::string text = SettingsText();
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
  const Case cases[] = {
      {"the other order", "<ShowInterstitialTimer>\n{\n   Time=20\n}\n<ShowVideoTimer>\n{\n   Time=10\n}\n", 10, 20, 7},
      {"no blocks", "ShowInterstitialCooldownLevels=0\n", 5, 6, 0},
      {"an empty count", "ShowInterstitialCooldownLevels=\n", 5, 6, 7},
      {"a tag of another case", "<showvideotimer>\n{\n   Time=10\n}\n", 5, 6, 7},
      {"a block without its time", "<ShowVideoTimer>\n{\n}\n", 0, 6, 7},
  };
  for (const Case& c : cases) {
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

}  // namespace
