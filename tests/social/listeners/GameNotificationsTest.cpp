/*
 * Checks which local notifications the game schedules or cancels, and for when. A fake service
 * writes each call into a log as one line of text, so the tests compare whole call sequences,
 * order included. Switching on schedules the two pings, then a booster and the energy if they are
 * still coming, and ends with a query. EnergyFullDelay supplies the energy time, and a result that
 * is not in the future must not be scheduled.
 */
#include "social/listeners/GameNotifications.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "tests/game/state/SavedGameTest.h"
#include "tests/social/support/FakeServices.h"

namespace {

// Notifications switched on for a service that is attached, with every text localized.
class GameNotificationsTest : public SavedGameTest {
 protected:
  // Members are built before the constructor body runs, so log is ready when the fake service
  // receives it. The energy starts at its maximum, so no energy notification is due unless a test
  // lowers it.
  GameNotificationsTest() {
    GameNotificationsInstance.Service.reset(new FakeNotificationService(log));
    GameNotificationsInstance.Enabled = true;
    for (const char* name : NotificationKindNames) {
      LocalizationInstance.SetText(std::string("notification_") + name, WidenString(name) + u" text");
    }
    LocalizationInstance.SetText("notification_action", u"Play");
    Settings.Money[EnergyResource] = GameplaySettings.EnergyMaxValue;
  }

  // Builds the log line expected for a kind: its name, its localized text, the action label and
  // the absolute time. The delay is counted from Now, so Scheduled("ping1", 86400) is due one day
  // later.
  static std::string Scheduled(const char* kind, std::int64_t delay) {
    return std::string("notifications schedule ") + kind + " " + kind + " text Play [] 0 " +
           std::to_string(Now + delay);
  }

  CallLog log;
};

TEST_F(GameNotificationsTest, SwitchingOffCancelsEveryKindInOrder) {
  GameNotificationsInstance.SetEnabled(false);
  EXPECT_EQ(log, (CallLog{"notifications cancel energyfull", "notifications cancel boosterfull",
                          "notifications cancel ping1", "notifications cancel ping2",
                          "notifications cancel outscored"}));
}

TEST_F(GameNotificationsTest, SwitchingOnSchedulesThePingsAndWhatIsComing) {
  struct Case {
    const char* Label;
    int Energy;
    bool BoosterComing;
    CallLog Expected;
  };
  const Case cases[] = {
      {"nothing coming", 5, false,
       {Scheduled("ping1", 86400), Scheduled("ping2", 172800), "notifications query"}},
      {"energy and a booster coming", 3, true,
       {Scheduled("ping1", 86400), Scheduled("ping2", 172800), Scheduled("boosterfull", 86400 - 600),
        Scheduled("energyfull", 6600), "notifications query"}},
  };
  for (const Case& c : cases) {
    log.clear();
    Settings.Money[EnergyResource] = c.Energy;
    // At full energy the timer is idle, which is written as 0.
    EnergyRefillTimerInstance.Time = c.Energy < 5 ? Now - 600 : 0;
    BoosterFromFriendsRefillTimers.clear();
    if (c.BoosterComing) {
      GameTimer& booster = BoosterFromFriendsRefillTimers.emplace_back();
      booster.Time = Now - 600;
      booster.Update();
    }
    GameNotificationsInstance.SetEnabled(true);
    EXPECT_EQ(log, c.Expected) << c.Label;
  }
}

// The timer is left running on purpose: with 5 energy the delay is -600, and with 9, which is
// above the maximum, it is further below zero. Neither may reach the service.
TEST_F(GameNotificationsTest, FullEnergyIsNeverScheduled) {
  EnergyRefillTimerInstance.Time = Now - 600;
  GameNotificationsInstance.ScheduleEnergyFull();
  Settings.Money[EnergyResource] = 9;
  GameNotificationsInstance.ScheduleEnergyFull();
  EXPECT_EQ(log, CallLog{});
}

TEST_F(GameNotificationsTest, TheEnergyIsFullAfterTheMissingPeriods) {
  struct Case {
    int Energy;
    std::int64_t Started;  // seconds ago; -1 for an idle timer
    std::int64_t Delay;
  };
  // The delay is the time to the next point plus 3600 for each missing point after that one. With
  // 3 energy and 600 seconds run, it is 3000 + 3600 = 6600. An idle timer counts as 0 to the next
  // point, so 0 energy gives 4 * 3600 = 14400. At 5 energy the formula yields one period less than
  // nothing, hence the negative results.
  const Case cases[] = {
      {3, 600, 6600}, {4, 1000, 2600}, {0, 0, 18000}, {0, -1, 14400}, {5, -1, -3600}, {5, 600, -600},
  };
  for (const Case& c : cases) {
    Settings.Money[EnergyResource] = c.Energy;
    EnergyRefillTimerInstance.Time = c.Started < 0 ? 0 : Now - c.Started;
    EXPECT_EQ(EnergyFullDelay(), c.Delay) << c.Energy << " energy, started " << c.Started << " s ago";
  }
}

TEST_F(GameNotificationsTest, NothingReachesAServiceWhileNotificationsAreNotEnabled) {
  GameNotificationsInstance.Enabled = false;
  // SetEnabled acts on the service but does not change Enabled, so whoever switches notifications
  // on has to store the flag as well.
  GameNotificationsInstance.SetEnabled(true);
  GameNotificationsInstance.Schedule(FirstPingNotification, 10);
  GameNotificationsInstance.QueryScheduled();
  EXPECT_EQ(log, CallLog{});
  EXPECT_FALSE(GameNotificationsInstance.Enabled) << "switching on does not store the flag";
}

TEST_F(GameNotificationsTest, KindsOutsideTheListAreIgnored) {
  // There are five kinds, so 5 is the first number past the end and -1 lies before the start. The
  // valid kind after them shows that the service was listening.
  GameNotificationsInstance.Schedule(5, 10);
  GameNotificationsInstance.Schedule(-1, 10);
  GameNotificationsInstance.Schedule(OutscoredNotification, 10);
  EXPECT_EQ(log, (CallLog{Scheduled("outscored", 10)}));
}

TEST(GameNotifications, WithoutAServiceNothingHappens) {
  GameNotificationsInstance.Enabled = true;
  GameNotificationsInstance.SetEnabled(true);
  GameNotificationsInstance.SetEnabled(false);
  GameNotificationsInstance.QueryScheduled();
  // Reaching this line is the test: none of the calls may use the service that is not there.
  SUCCEED();
}

}  // namespace
