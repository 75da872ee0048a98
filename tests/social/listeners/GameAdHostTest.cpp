/*
 * Checks the ad host that paces interstitials, picks a provider for videos and pays the reward of
 * a finished video. An interstitial needs a level start since the last one and three seconds on
 * the timer. A video pays whatever PendingReward holds and then clears it. The fixture supplies a
 * level on a field, a clock it can move and fake providers that write to a shared log, so the log
 * shows which ads were really shown. GameAdHostInstance is global, so tests set the fields they
 * depend on.
 */
#include "social/listeners/GameAdHost.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "social/services/SocialStartup.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

constexpr std::int64_t Start = 2208988800;
constexpr int LevelNumber = 7;

// A level in play on a field with chains left, a clock, the per-user folder, and the ad host with
// one provider that has both kinds of ad ready.
class GameAdHostTest : public FieldFixture {
 protected:
  // The host reads time through GameClock, so the fake clock is set and installed before the first
  // timer update. The provider "a" can show both kinds of ad; tests that need otherwise change its
  // flags.
  void SetUp() override {
    FieldFixture::SetUp();
    clock.Set(Start);
    GameClock = &clock;
    folders.Mount();
    CurrentLevelId = {LevelNumber, 0};
    GameAdHostInstance.Providers.push_back(std::make_unique<FakeAdProvider>(log, "a", true, true));
    UpdateAdTimers();
  }

  // The game's frame after the clock moved on.
  void Wait(int seconds) {
    clock.Set(clock.Now().Seconds + seconds);
    UpdateAdTimers();
  }

  // A field that waits at the continue offer, with chains left to play.
  void FailOnField() {
    Build({"1 1 1 2 2 2 3 3", "4 4 4 5 5 5 6 6", "1 1 1 2 2 2 3 3", "4 4 4 5 5 5 6 6", "1 1 1 2 2 2 3 3",
           "4 4 4 5 5 5 6 6", "1 1 1 2 2 2 3 3", "4 4 4 5 5 5 6 6"});
    field().NoMoveCount = true;
    field().SetState(ContinueOffer);
  }

  // Steps: "L" a level start; "I+" an interstitial asked for and shown, "I-" asked for and
  // refused; "3s" three seconds later, "-60s" the clock set back a minute.
  void RunPacingScript(const std::string& script, const std::string& label) {
    std::istringstream steps(script);
    std::string step;
    while (steps >> step) {
      if (step == "L") {
        GameAdHostInstance.CountLevelStart();
      } else if (step.back() == 's') {
        // std::stoi stops at the "s" and accepts a sign, so "-60s" moves the clock by -60.
        Wait(std::stoi(step));
      } else {
        // A provider writes to the log when it shows an ad, so growth of the log tells a shown
        // interstitial from a refused one. Any step that is not "L", a time or "I+" runs as a
        // request expected to be refused.
        std::size_t before = log.size();
        GameAdHostInstance.ShowInterstitial();
        EXPECT_EQ(log.size() > before, step == "I+") << label << ": step " << step << " of " << script;
      }
    }
  }

  FakeClock clock;
  MountedFolders folders;
  CallLog log;
  RecordingAnalytics analytics;
};

TEST_F(GameAdHostTest, InterstitialsWaitForALevelStartAndThreeSeconds) {
  struct Case {
    const char* Label;
    const char* Script;
  };
  // In "L I+ L 2s I- 1s I+" the level start is there, but two seconds are too few; the third
  // second lets the ad through. In "L I+ L L L 5s I+ I-" three level starts still buy a single ad.
  const Case cases[] = {
      {"a fresh install shows none before the first level start", "I- 60s I- L I+"},
      {"after an interstitial every request waits for a level start", "L I+ I- 600s I- L I+"},
      {"a level start within three seconds is not enough", "L I+ L 2s I- 1s I+"},
      {"several level starts count once", "L I+ L L L 5s I+ I-"},
      {"the clock set back a year paces from the time it shows", "L I+ L -31536000s I- 3s I+"},
  };
  for (const Case& c : cases) {
    // The host keeps its state from one script to the next, so each case starts again from one
    // level to wait for and a timer that has not been started.
    GameAdHostInstance.ShowInterstitialCooldownLevels = 1;
    GameAdHostInstance.InterstitialTimer.Time = 0;
    RunPacingScript(c.Script, c.Label);
  }
}

// The pacing starts over even though no ad appeared: the timer takes the present time and one
// level start is needed again. Otherwise a missing ad would bring a new request at once.
TEST_F(GameAdHostTest, AnInterstitialIsCountedAndReportedEvenWithoutAReadyProvider) {
  GameAdHostInstance.Providers.front()->InterstitialReady = false;
  GameAdHostInstance.CountLevelStart();
  GameAdHostInstance.ShowInterstitial();
  EXPECT_EQ(log, CallLog{});
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Time, Start);
  EXPECT_EQ(GameAdHostInstance.ShowInterstitialCooldownLevels, 1);
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "event 55 7 0"}));
}

TEST_F(GameAdHostTest, AVideoOfExtraTimeLeavesExactlyTheVideosSecondsWhateverTimeHadRun) {
  FailOnField();
  // With 0 moves the level is one against the clock, so the reward is time and not moves.
  CurrentLevel.FullMoves = 0;
  CurrentLevel.FullTime = 60.0f;
  CurrentLevel.Elapsed = 47.5f;
  GameAdHostInstance.PendingReward = GameAdHost::ExtraMovesOrTimeReward;
  GameAdHostInstance.OnRewardedVideoCompleted(0);
  EXPECT_FLOAT_EQ(CurrentLevel.FullTime, 75.0f);
  // 12.5 seconds were left before the video. FullTime grows by 15 to 75, and a remainder of
  // exactly 15 means Elapsed was moved from 47.5 to 60, so the old remainder is not added on top.
  EXPECT_FLOAT_EQ(CurrentLevel.FullTime - CurrentLevel.Elapsed, 15.0f);
  EXPECT_EQ(CurrentLevel.Session.BuyExtraTime, (std::vector<int>{1, 0}));
  EXPECT_EQ(field().State, Play);
  EXPECT_FALSE(field().NoMoveCount) << "chains count as moves again";
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "event 54 7 0"}));
}

TEST_F(GameAdHostTest, AVideoOfExtraMovesAddsTheVideosMoves) {
  FailOnField();
  CurrentLevel.FullMoves = 20;
  GameAdHostInstance.PendingReward = GameAdHost::ExtraMovesOrTimeReward;
  GameAdHostInstance.OnRewardedVideoCompleted(0);
  EXPECT_EQ(CurrentLevel.FullMoves, 23);
  EXPECT_EQ(field().State, Play);
}

// The first report clears PendingReward, so the second finds nothing to pay: energy goes from 3 to
// 4 and moves from 20 to 23, one reward each.
TEST_F(GameAdHostTest, AVideoReportedTwicePaysOnce) {
  InstallMetaServices();
  FailOnField();
  CurrentLevel.FullMoves = 20;
  Settings.Money[EnergyResource] = 3;
  struct Case {
    const char* Label;
    int Reward;
  };
  for (const Case& c : {Case{"energy", GameAdHost::EnergyReward}, Case{"moves", GameAdHost::ExtraMovesOrTimeReward}}) {
    GameAdHostInstance.PendingReward = c.Reward;
    GameAdHostInstance.OnRewardedVideoCompleted(0);
    GameAdHostInstance.OnRewardedVideoCompleted(0);
    EXPECT_EQ(GameAdHostInstance.PendingReward, GameAdHost::NoReward) << c.Label;
  }
  EXPECT_EQ(Settings.Money[EnergyResource], 4);
  EXPECT_EQ(StatisticsInstance.MoneyEarned[EnergyResource], 1);
  EXPECT_EQ(CurrentLevel.FullMoves, 23);
  EXPECT_NE(folders.ReadText("settings.txt", true).find("Money={ 0, 0, 4, 1 }"), std::string::npos)
      << "the energy is saved at once";
}

// The video may finish after the level is gone. The completion is still reported to analytics, but
// the moves stay at 20.
TEST_F(GameAdHostTest, AVideoOfExtraMovesWithNoLevelGivesNothing) {
  ASSERT_EQ(CurrentField, nullptr);
  CurrentLevel.FullMoves = 20;
  GameAdHostInstance.PendingReward = GameAdHost::ExtraMovesOrTimeReward;
  GameAdHostInstance.OnRewardedVideoCompleted(0);
  EXPECT_EQ(CurrentLevel.FullMoves, 20);
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "event 54 7 0"}));
}

TEST_F(GameAdHostTest, AVideoIsShownByTheFirstReadyProviderAndTimed) {
  // The first provider has no video, while "b" and "c" both have one, so the log shows that order
  // in the list decides.
  GameAdHostInstance.Providers.front()->VideoReady = false;
  GameAdHostInstance.Providers.push_back(std::make_unique<FakeAdProvider>(log, "b", true, false));
  GameAdHostInstance.Providers.push_back(std::make_unique<FakeAdProvider>(log, "c", true, false));
  // Moves the time away from Start, so the check on VideoTimer proves it was started by the video
  // and not by the setup.
  Wait(30);
  GameAdHostInstance.ShowRewardedVideo();
  EXPECT_EQ(log, CallLog{"b video"});
  EXPECT_EQ(GameAdHostInstance.VideoTimer.Time, Start + 30);
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "event 52 7 0"}));
}

TEST_F(GameAdHostTest, AFailedVideoSaysSoAndGivesNothing) {
  RecordingWarningBox boxes;
  LocalizationInstance.SetText("no_video_title", u"No video");
  LocalizationInstance.SetText("no_video_message", u"Try later");
  Settings.Money[EnergyResource] = 3;
  GameAdHostInstance.PendingReward = GameAdHost::EnergyReward;
  GameAdHostInstance.OnRewardedVideoFailed();
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"No video: Try later"}));
  EXPECT_EQ(Settings.Money[EnergyResource], 3);
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "event 53 7 0"}));
}

// Runs without the fixture, so there is no field and no provider; the events carry -1 where the
// level number stands in the tests above.
TEST(GameAdHost, WithNoProviderOnlyTheTimersAndEventsRun) {
  RecordingAnalytics analytics;
  GameAdHostInstance.CountLevelStart();
  UpdateAdProviders();
  UpdateAdTimers();
  GameAdHostInstance.ShowInterstitial();
  GameAdHostInstance.ShowRewardedVideo();
  GameAdHostInstance.PendingReward = GameAdHost::ExtraMovesOrTimeReward;
  GameAdHostInstance.OnRewardedVideoCompleted(0);
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "event 55 -1 0", "event 52 -1 0", "event 54 -1 0"}));
}

}  // namespace
