/*
 * Runs the timers that bring back boosters from friends, against a fake clock and a saved game.
 * Each timer holds its start time; the period comes from the gameplay settings.
 * UpdateBoosterRefillTimers removes the timers that have ended, adds a booster for each and saves,
 * while TopUpFriendBooster looks at the same list and the same amount.
 */
#include "game/state/BoosterRefillTimers.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/files/DescWriter.h"
#include "game/GameServices.h"
#include "game/state/Resources.h"
#include "tests/game/state/SavedGameTest.h"

namespace {

class BoosterRefillTimersTest : public SavedGameTest {
 protected:
  void SetUp() override { GameplaySettings.BoosterFromFriendsRefillTime = {12, 6}; }

  // A negative argument puts the start ahead of the clock.
  void StartTimer(std::int64_t startedSecondsAgo) {
    GameTimer timer;
    timer.Time = Now - startedSecondsAgo;
    timer.Update();
    BoosterFromFriendsRefillTimers.push_back(timer);
  }
};

TEST_F(BoosterRefillTimersTest, TimersEndingInOneFrameGiveABoosterEachAndSaveOnce) {
  Settings.Money[FriendBoosterResource] = 0;
  // With a period of six hours this timer has exactly 0 seconds left and counts as ended. The next
  // has five hours left, and the third is 50 seconds overdue, hence the minimum of -50.
  StartTimer(6 * 3600);
  StartTimer(3600);
  StartTimer(6 * 3600 + 50);
  EXPECT_EQ(MinBoosterRefillSecondsLeft(), -50);
  EXPECT_EQ(MaxBoosterRefillSecondsLeft(), 5 * 3600);
  UpdateBoosterRefillTimers();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 2);
  ASSERT_EQ(BoosterFromFriendsRefillTimers.size(), 1u);
  EXPECT_EQ(BoosterFromFriendsRefillTimers[0].Time, Now - 3600);
  // The last number is the friend boosters: the saved file already holds both.
  EXPECT_NE(folders.ReadText("settings.txt", true).find("Money={ 0, 0, 5, 2 }"), std::string::npos);
}

TEST_F(BoosterRefillTimersTest, PeriodFollowsTheGameplayList) {
  struct Case {
    std::vector<float> Hours;
    std::int64_t Seconds;
  };
  // Of two entries the second counts, a single entry stands for itself, and an empty list means 24
  // hours.
  for (const Case& c : {Case{{12, 6}, 6 * 3600}, Case{{12}, 12 * 3600}, Case{{}, 24 * 3600}}) {
    GameplaySettings.BoosterFromFriendsRefillTime = c.Hours;
    BoosterFromFriendsRefillTimers.clear();
    StartTimer(0);
    EXPECT_EQ(MaxBoosterRefillSecondsLeft(), c.Seconds);
  }
}

TEST_F(BoosterRefillTimersTest, NoTimers) {
  // With no timer the minimum is the largest int, so that nothing looks due.
  EXPECT_EQ(MinBoosterRefillSecondsLeft(), std::numeric_limits<int>::max());
  EXPECT_EQ(MaxBoosterRefillSecondsLeft(), 0);
  UpdateBoosterRefillTimers();
  EXPECT_EQ(folders.ReadText("settings.txt", true), "") << "nothing ended, nothing saved";
}

TEST_F(BoosterRefillTimersTest, EachTimerWritesABlock) {
  StartTimer(10);
  StartTimer(20);
  DescWriter writer;
  WriteBoosterRefillTimers(writer, "<BoosterFromFriendsRefillTimer>");
  // The start times lie above 2147483647, so they need more than a signed 32-bit number.
  EXPECT_EQ(writer.Text(), "<BoosterFromFriendsRefillTimer>\n{\n   Time=2208988790\n}\n"
                           "<BoosterFromFriendsRefillTimer>\n{\n   Time=2208988780\n}\n");
}

// Both conditions are needed: no timer running and no booster in hand. The last call finds one in
// hand and adds nothing.
TEST_F(BoosterRefillTimersTest, TopUpGivesOneBoosterOnlyWhenNoneIsComing) {
  Settings.Money[FriendBoosterResource] = 0;
  StartTimer(10);
  TopUpFriendBooster();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 0) << "one is coming back";
  BoosterFromFriendsRefillTimers.clear();
  TopUpFriendBooster();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 1);
  TopUpFriendBooster();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 1);
}

TEST_F(BoosterRefillTimersTest, ATimerStartedAheadOfTheClockEndsOnePeriodFromNow) {
  Settings.Money[FriendBoosterResource] = 0;
  // A start a year ahead would leave a year and six hours to wait; the wait is held to one period.
  StartTimer(-365 * 86400);
  EXPECT_EQ(MinBoosterRefillSecondsLeft(), 6 * 3600) << "the clock was set back a year";
  // The timer must have been restarted at Now: a start still in the future would again have six
  // hours left here.
  clock.Set(Now + 6 * 3600);
  UpdateBoosterRefillTimers();
  EXPECT_EQ(Settings.Money[FriendBoosterResource], 1);
  EXPECT_TRUE(BoosterFromFriendsRefillTimers.empty());
}

}  // namespace
