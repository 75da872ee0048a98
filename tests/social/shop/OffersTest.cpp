/*
 * Checks the life of a special offer, from its description file to the saved settings. Attempts at
 * the furthest level are counted, a loss after enough of them starts a timed offer, its running
 * out starts a pause, and a win ends it at once. A test loads offers.desc into the global
 * OffersInstance, sends it level events and moves a fake clock. Time stands still between those
 * moves, and an offer or pause that has run out is closed by Update, so the clock is set first and
 * Update called after it.
 */
#include "social/shop/Offers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/state/SettingsFile.h"
#include "social/SocialServices.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScrambledText.h"

namespace {

// 2040-01-01, past the 32-bit Unix time limit.
constexpr std::int64_t Start = 2208988800;

class OffersTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock.Set(Start);
    GameClock = &Clock;
    Folders.Mount();
    InstallSocialHooks();
  }

  void WriteOffersFile(const std::string& text) { Folders.Data.WriteFile("offers.desc", Scrambled(text)); }

  // The file is written after SetUp mounted the folders, so the file system is mounted again
  // before LoadOffers looks for it.
  void LoadFrom(const std::string& text) {
    WriteOffersFile(text);
    FileSystemInstance.Mount();
    LoadOffers("offers.desc");
  }

  // Steps add up: Advance(1799) and then Advance(1) end at Start + 1800. Advance(0) leaves the
  // time as it is and only runs Update.
  void Advance(std::int64_t seconds) {
    Clock.Set(Start + (Elapsed += seconds));
    OffersInstance.Update();
  }

  // The file stays once written, so this tells whether anything was saved since the test began,
  // not whether the last call saved.
  bool Saved() const { return std::filesystem::exists(std::filesystem::path(Folders.User.Path()) / "settings.txt"); }

  // The "<Offers>" block body of the saved settings, empty when there is none.
  std::string SavedOffersBlock() const {
    FileSystemInstance.Mount();
    DescDocument settings(Folders.ReadText("settings.txt", true));
    for (const TextPair& block : settings.Blocks) {
      if (block.First == "<Offers>") return block.Second;
    }
    return {};
  }

  FakeClock Clock;
  // Seconds from Start to the clock's present time, as moved by Advance; a direct Clock.Set does
  // not change it.
  std::int64_t Elapsed = 0;
  MountedFolders Folders;
  RecordingAnalytics Analytics;
};

// The times are in minutes and hours: 30 becomes an offer of 1800 seconds and 24 a pause of 86400
// seconds. Three attempts are needed before a loss starts it.
constexpr const char* OneOffer =
    "FailsNum = { 3 }\nOfferTime = { 30 }\nCooldownTime = { 24 }\nBonusGoldPctg = { 25 }\nBonusBooster = { 2 }\n"
    "PricePoint = { 2 }\n";

TEST_F(OffersTest, TheFileGivesOneOfferPerFailsNumInMinutesAndHours) {
  LoadFrom(
      "FailsNum = { 3, 5 }\nOfferTime = { 30, 90 }\nCooldownTime = { 24, 48 }\nBonusGoldPctg = { 25, 50 }\n"
      "BonusBooster = { 0, 7 }\nPricePoint = { 2, 4 }\n");
  ASSERT_EQ(OffersInstance.List.size(), 2u);
  // The second offer takes the second entry of each list: 90 minutes are 5400 seconds and 48 hours
  // are 172800.
  const Offer& second = OffersInstance.List[1];
  EXPECT_EQ(second.FailsNum, 5);
  EXPECT_EQ(second.OfferTime, 5400);
  EXPECT_EQ(second.CooldownTime, 172800);
  EXPECT_EQ(second.BonusGoldPctg, 50);
  EXPECT_EQ(second.BonusBooster, 7);
  EXPECT_EQ(second.PricePoint, 4);
}

// FailsNum alone sets the number of offers. PricePoint has two entries for three offers, so the
// second keeps its 2 and the third gets 0 rather than a repeat of the last value.
TEST_F(OffersTest, ListsShorterThanFailsNumGiveZeroForTheOffersTheyLack) {
  LoadFrom("FailsNum = { 3, 5, 8 }\nOfferTime = { 30 }\nCooldownTime = { }\nPricePoint = { 1, 2 }\n");
  ASSERT_EQ(OffersInstance.List.size(), 3u);
  const Offer& last = OffersInstance.List[2];
  EXPECT_EQ(last.FailsNum, 8);
  EXPECT_EQ(last.OfferTime, 0);
  EXPECT_EQ(last.CooldownTime, 0);
  EXPECT_EQ(last.BonusGoldPctg, 0);
  EXPECT_EQ(last.PricePoint, 0);
  EXPECT_EQ(OffersInstance.List[1].PricePoint, 2);
}

TEST_F(OffersTest, WithoutTheFileOrFailsNumThereAreNoOffersAndNothingHappens) {
  // The empty text stands for no file at all: nothing is written and LoadOffers is called for a
  // file that is not there. The other text is a file without FailsNum.
  for (const char* text : {"", "OfferTime = { 30 }\n"}) {
    OffersInstance = Offers();
    if (*text) {
      LoadFrom(text);
    } else {
      LoadOffers("offers.desc");
    }
    EXPECT_TRUE(OffersInstance.List.empty()) << text;
    for (int attempt = 0; attempt < 5; ++attempt) OffersInstance.OnLevelAttempt(9);
    OffersInstance.OnLevelNotWon(9);
    OffersInstance.OnLevelWon(9);
    Advance(3600);
    EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 0) << text;
    // Without offers not even the furthest level is raised to 9, so there is nothing to save.
    EXPECT_EQ(OffersInstance.Level, 0) << text;
    EXPECT_FALSE(Saved()) << text;
  }
}

TEST_F(OffersTest, ThreeAttemptsThenALossStartTheOfferForHalfAnHourThenADayOfPause) {
  LoadFrom(OneOffer);
  // Reaching the number of attempts is not enough; the offer starts only with the loss that
  // follows.
  for (int attempt = 0; attempt < 3; ++attempt) OffersInstance.OnLevelAttempt(4);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 3);
  EXPECT_FALSE(OffersInstance.IsRunning());
  OffersInstance.OnLevelNotWon(4);
  ASSERT_TRUE(OffersInstance.IsRunning());
  EXPECT_EQ(Analytics.Events, (std::vector<std::string>{"init", "event 57 4 0"}));
  EXPECT_EQ(OffersInstance.TimeLeft(), 1800);
  EXPECT_EQ(SavedOffersBlock(),
            "\n   OfferIdx=0\n   Level=4\n   CurrentAttemptsNum=3\n   CurrentOffer=0\n"
            "   CurrentOfferStartTime=2208988800\n   CooldownStartTime=0\n");

  // One second is left after 1799 seconds, and the offer is over at exactly 1800. The pause then
  // starts at 2208988800 + 1800 = 2208990600, and the attempts go back to 0.
  Advance(1799);
  EXPECT_EQ(OffersInstance.TimeLeft(), 1);
  Advance(1);
  EXPECT_FALSE(OffersInstance.IsRunning());
  EXPECT_TRUE(OffersInstance.IsCoolingDown());
  EXPECT_EQ(SavedOffersBlock(),
            "\n   OfferIdx=0\n   Level=4\n   CurrentAttemptsNum=0\n   CurrentOffer=-1\n"
            "   CurrentOfferStartTime=0\n   CooldownStartTime=2208990600\n")
      << "-1 means no offer";

  // Level still rises from 4 to 5 during the pause, although neither attempt is counted.
  OffersInstance.OnLevelAttempt(4);
  OffersInstance.OnLevelAttempt(5);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 0) << "the pause counts no attempt";
  EXPECT_EQ(OffersInstance.Level, 5);
  // The pause runs from the end of the offer, so 86399 seconds leave it one second short of its
  // 86400.
  Advance(86399);
  EXPECT_TRUE(OffersInstance.IsCoolingDown());
  Advance(1);
  EXPECT_FALSE(OffersInstance.IsCoolingDown());
  OffersInstance.OnLevelAttempt(5);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 1);
}

// A start time in the future means that the clock was set back. Update has to bring the start to
// the present, or the offer would last a year longer than its 1800 seconds.
TEST_F(OffersTest, AnOfferOrAPauseStartedAheadOfTheClockLastsItsTimeFromNow) {
  LoadFrom(OneOffer);
  constexpr std::int64_t Year = 365 * 86400;
  struct Case {
    const char* Label;
    bool Offer;
    std::int64_t Length;
  };
  const Case cases[] = {{"an offer", true, 1800}, {"a pause", false, 86400}};
  for (const Case& c : cases) {
    std::int64_t aheadOfTheClock = Start + Elapsed + Year;
    // Each case sets all three fields, so that only an offer or only a pause is active. This also
    // clears the pause that the end of the first case leaves behind.
    OffersInstance.CurrentOffer = c.Offer ? 0 : Offers::NoOffer;
    OffersInstance.CurrentOfferStartTime = c.Offer ? aheadOfTheClock : 0;
    OffersInstance.CooldownStartTime = c.Offer ? 0 : aheadOfTheClock;
    auto lasts = [&c] { return c.Offer ? OffersInstance.IsRunning() : OffersInstance.IsCoolingDown(); };
    Advance(0);
    if (c.Offer) {
      EXPECT_EQ(OffersInstance.TimeLeft(), 1800) << "no countdown of a year";
    }
    Advance(c.Length - 1);
    EXPECT_TRUE(lasts()) << c.Label;
    Advance(1);
    EXPECT_FALSE(lasts()) << c.Label << " ends its time after the clock went back a year";
  }
}

TEST_F(OffersTest, AWinAtTheFurthestLevelEndsTheOfferAtOnceWithoutAPause) {
  LoadFrom(OneOffer);
  for (int attempt = 0; attempt < 3; ++attempt) OffersInstance.OnLevelAttempt(4);
  OffersInstance.OnLevelNotWon(4);
  ASSERT_TRUE(OffersInstance.IsRunning());
  // Set by hand, as a click on the offer's item in the shop would, to show that the win clears it.
  OffersInstance.AppliedOffer = 0;
  OffersInstance.OnLevelWon(3);
  EXPECT_TRUE(OffersInstance.IsRunning()) << "a win below the furthest level changes nothing";
  OffersInstance.OnLevelWon(4);
  EXPECT_FALSE(OffersInstance.IsRunning());
  EXPECT_FALSE(OffersInstance.IsCoolingDown());
  EXPECT_EQ(OffersInstance.AppliedOffer, Offers::NoOffer);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 0);
  EXPECT_EQ(OffersInstance.TimeLeft(), 0);
}

TEST_F(OffersTest, LevelsBelowTheFurthestCountNothingAndHigherOnesRaiseIt) {
  LoadFrom(OneOffer);
  OffersInstance.Level = 6;
  OffersInstance.OnLevelAttempt(5);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 0);
  EXPECT_FALSE(Saved());
  OffersInstance.OnLevelAttempt(7);
  EXPECT_EQ(OffersInstance.Level, 7);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 1);
  EXPECT_TRUE(Saved());
  // Each of the two losses fails for one reason only: first the attempts suffice but level 6 is
  // below 7, then the level is right but 2 attempts are fewer than 3.
  OffersInstance.CurrentAttemptsNum = 3;
  OffersInstance.OnLevelNotWon(6);
  EXPECT_FALSE(OffersInstance.IsRunning()) << "a loss below the furthest level starts nothing";
  OffersInstance.CurrentAttemptsNum = 2;
  OffersInstance.OnLevelNotWon(7);
  EXPECT_FALSE(OffersInstance.IsRunning()) << "two attempts of three";
}

TEST_F(OffersTest, ThePricePointOfTheLastOfferAlsoMatchesEveryLaterItem) {
  // The first and the last offer share price point 2, so a difference between them can only come
  // from being last: offer 0 matches position 2 alone, while offer 2 matches 2, 3 and 4.
  LoadFrom("FailsNum = { 1, 1, 1 }\nOfferTime = { 30, 30, 30 }\nPricePoint = { 2, 3, 2 }\n");
  struct Case {
    int Running;
    int Position;
    bool Matches;
  };
  const Case cases[] = {
      {0, 1, false}, {0, 2, true},  {0, 3, false}, {1, 3, true}, {1, 4, false},
      {2, 1, false}, {2, 2, true},  {2, 3, true},  {2, 4, true}, {-1, 2, false},
  };
  for (const Case& c : cases) {
    OffersInstance.CurrentOffer = c.Running;
    EXPECT_EQ(OffersInstance.MatchesPricePoint(c.Position), c.Matches) << c.Running << " at " << c.Position;
  }
}

TEST_F(OffersTest, TheSavedBlockReadsBackAndAnOlderUnsignedMinusOneIsNoOffer) {
  LoadFrom(OneOffer);
  // 4294967295 is -1 held in 32 unsigned bits. The start time lies 800 seconds before Start,
  // within the offer's 1800, so it is the index that keeps the offer from running.
  OffersInstance.Read(DescDocument(
      "OfferIdx=0\nLevel=12\nCurrentAttemptsNum=2\nCurrentOffer=4294967295\nCurrentOfferStartTime=2208988000\n"
      "CooldownStartTime=3000000000\n"));
  EXPECT_EQ(OffersInstance.CurrentOffer, Offers::NoOffer);
  EXPECT_FALSE(OffersInstance.IsRunning());
  EXPECT_EQ(OffersInstance.Level, 12);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 2);
  EXPECT_EQ(OffersInstance.CurrentOfferStartTime, 2208988000);
  EXPECT_EQ(OffersInstance.CooldownStartTime, 3000000000) << "a time past 2038 keeps its 64 bits";

  // Read takes the level as it stands, even when it is lower than the present 12; it does not keep
  // the higher one.
  OffersInstance.Read(DescDocument("Level=3\n"));
  EXPECT_EQ(OffersInstance.Level, 3);
  EXPECT_EQ(OffersInstance.CurrentAttemptsNum, 2) << "absent keys keep their values";
}

TEST_F(OffersTest, TheStateSurvivesASaveAndALoadOfTheSettings) {
  LoadFrom(OneOffer);
  for (int attempt = 0; attempt < 3; ++attempt) OffersInstance.OnLevelAttempt(8);
  OffersInstance.OnLevelNotWon(8);
  // Wipes both the list and the state. The list comes back from offers.desc and the state from the
  // settings, so both have to be loaded.
  OffersInstance = Offers();
  LoadOffers("offers.desc");
  LoadSettings();
  EXPECT_TRUE(OffersInstance.IsRunning());
  EXPECT_EQ(OffersInstance.Level, 8);
  EXPECT_EQ(OffersInstance.CurrentOfferStartTime, Start);
  // Only the clock moves, without Update: TimeLeft works from the present time, 1800 - 600 = 1200.
  Clock.Set(Start + 600);
  EXPECT_EQ(OffersInstance.TimeLeft(), 1200);
}

}  // namespace
