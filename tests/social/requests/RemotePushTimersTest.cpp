/*
 * Checks which outscored friends may be told again. SelectFriendsToPush strikes from the list the
 * ids whose timer still runs and starts a timer for those it keeps; expired timers are dropped on
 * the way, and the settings file is written when the set of timers changed. The fixture installs
 * the social hooks and moves a fake clock relative to Now.
 */
#include "social/requests/RemotePushTimers.h"

#include <gtest/gtest.h>

#include "engine/files/DescWriter.h"
#include "game/GameServices.h"
#include "social/SocialServices.h"
#include "tests/game/state/SavedGameTest.h"

namespace {

constexpr std::int64_t Hour = 3600;

class RemotePushTimersTest : public SavedGameTest {
 protected:
  RemotePushTimersTest() { InstallSocialHooks(); }

  std::vector<std::string> Select(std::vector<std::string> ids) {
    SelectFriendsToPush(ids);
    return ids;
  }

  void At(std::int64_t secondsAfterStart) { clock.Set(Now + secondsAfterStart); }
};

TEST_F(RemotePushTimersTest, AnOutscoredFriendIsToldOncePerCooldown) {
  EXPECT_EQ(Select({"17", "23"}), (std::vector<std::string>{"17", "23"}));
  At(Hour);
  EXPECT_EQ(Select({"17", "31"}), (std::vector<std::string>{"31"}));
  At(4 * Hour - 1);
  EXPECT_EQ(Select({"23", "17"}), std::vector<std::string>{}) << "a second before the cooldown ends";
  At(4 * Hour);
  EXPECT_EQ(Select({"23", "17"}), (std::vector<std::string>{"23", "17"}));
  EXPECT_EQ(Select({"31"}), std::vector<std::string>{}) << "31 was told an hour later";
}

TEST_F(RemotePushTimersTest, AFriendToldBeforeTheClockWentBackIsToldAgainACooldownLater) {
  constexpr std::int64_t Year = 365 * 24 * Hour;
  Select({"17"});
  // The stored time now lies a year ahead. The wait must be counted from the clock's new time, or
  // 17 would stay untold for a year and four hours.
  At(-Year);
  EXPECT_EQ(Select({"17"}), std::vector<std::string>{}) << "told just now";
  At(-Year + 4 * Hour);
  EXPECT_EQ(Select({"17"}), (std::vector<std::string>{"17"})) << "not a year later";
}

TEST_F(RemotePushTimersTest, TheCooldownComesFromTheGameplaySettings) {
  GameplaySettings.RemotePushCooldown = 0.5f;
  Select({"17"});
  // 0.5 counts in hours, so 1800 seconds are enough where the default needs 14400.
  At(Hour / 2);
  EXPECT_EQ(Select({"17"}), (std::vector<std::string>{"17"}));
}

TEST_F(RemotePushTimersTest, TheTimersAreSavedWhenOneCameOrWent) {
  Select({"17"});
  std::string afterAdding = folders.ReadText("settings.txt", true);
  EXPECT_NE(afterAdding.find("<RemotePushTimer>\n{\n   Time=2208988800\n   Id=17\n}\n"), std::string::npos);
  At(5 * Hour);
  // Even an empty selection clears out expired timers, here one that ended an hour ago.
  Select({});
  EXPECT_EQ(folders.ReadText("settings.txt", true).find("<RemotePushTimer>"), std::string::npos)
      << "the expired timer is gone from the file";
}

TEST_F(RemotePushTimersTest, NothingIsSavedWhenNothingChanged) {
  Select({});
  EXPECT_EQ(FileSystemInstance.FindFile("settings.txt"), nullptr);
}

TEST(RemotePushTimers, EveryTimerIsABlockInListOrder) {
  RemotePushTimers timers;
  timers.Timers.resize(2);
  timers.Timers[0].Id = "vk9";
  timers.Timers[0].Time = 4102444800;
  timers.Timers[1].Id = "17";
  DescWriter writer;
  timers.Write(writer);
  EXPECT_EQ(writer.Text(),
            "<RemotePushTimer>\n{\n   Time=4102444800\n   Id=vk9\n}\n<RemotePushTimer>\n{\n   Time=0\n   Id=17\n}\n");
  EXPECT_TRUE(timers.Contains("17"));
  // 1 is only the start of 17; ids are compared whole.
  EXPECT_FALSE(timers.Contains("1"));
}

}  // namespace
