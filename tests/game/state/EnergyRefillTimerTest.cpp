/*
 * Drives the energy refill timer with a settable clock and checks the energy, the timer's start
 * time and whether the settings were saved. Time holds the start of the running period, with 0 for
 * idle; each Update turns the whole periods since then into energy, up to the maximum.
 */
#include "game/state/EnergyRefillTimer.h"

#include <gtest/gtest.h>

#include "game/GameServices.h"
#include "game/state/DescGetters.h"
#include "game/state/SettingsFile.h"
#include "tests/game/state/RecordingHooks.h"
#include "tests/game/state/SavedGameTest.h"

namespace {

class EnergyRefillTimerTest : public SavedGameTest {
 protected:
  void SetUp() override {
    GameplaySettings.EnergyMaxValue = 5;
    GameplaySettings.EnergyRefillTime = 3600;
  }

  bool Saved() const { return !folders.ReadText("settings.txt", true).empty(); }

  // Both are references to the game's globals, so the tests set and read the very values that
  // Update works on.
  EnergyRefillTimer& timer = EnergyRefillTimerInstance;
  int& energy = Settings.Money[EnergyResource];
};

TEST_F(EnergyRefillTimerTest, RefillsEveryWholePeriodAndKeepsTheRest) {
  RecordingStatistics statistics;
  energy = 3;
  timer.Time = Now - 9000;
  timer.Update();
  EXPECT_EQ(energy, 5 - 0) << "two periods passed";
  EXPECT_EQ(timer.Time, 0) << "full: idle";
  EXPECT_EQ(statistics.Events, (std::vector<std::string>{"earned 2 1", "earned 2 1"}));
  energy = 2;
  timer.Time = Now - 9000;
  timer.Update();
  EXPECT_EQ(energy, 4);
  // 9000 seconds hold two periods of 3600; the start moves on by those 7200 only, so the remaining
  // 1800 still count towards the next unit.
  EXPECT_EQ(timer.Time, Now - 9000 + 7200) << "1800 seconds into the running period";
  EXPECT_TRUE(Saved());
}

TEST_F(EnergyRefillTimerTest, TheLastUnitSendsTheTimerIdle) {
  energy = 4;
  // Two whole periods have passed but only one unit is missing, so the second adds nothing.
  timer.Time = Now - 8000;
  timer.Update();
  EXPECT_EQ(energy, 5);
  EXPECT_EQ(timer.Time, 0);
}

TEST_F(EnergyRefillTimerTest, FullEnergyStopsARunningTimerWithoutAddingAny) {
  energy = 5;
  timer.Time = Now - 10;
  timer.Update();
  EXPECT_EQ(energy, 5);
  EXPECT_EQ(timer.Time, 0);
  EXPECT_TRUE(Saved());
}

TEST_F(EnergyRefillTimerTest, MissingEnergyStartsAPeriodWithoutSaving) {
  energy = 1;
  timer.Update();
  EXPECT_EQ(timer.Time, Now);
  EXPECT_FALSE(Saved());
  clock.Set(Now + 3599);
  timer.Update();
  EXPECT_EQ(energy, 1);
  clock.Set(Now + 3600);
  timer.Update();
  EXPECT_EQ(energy, 2);
  EXPECT_EQ(timer.Time, Now + 3600);
}

TEST_F(EnergyRefillTimerTest, ALongAbsenceFillsUpToTheCeilingOnly) {
  energy = 0;
  timer.Time = Now - 100 * 3600;
  timer.Update();
  EXPECT_EQ(energy, 5);
  EXPECT_EQ(timer.Time, 0);
}

TEST_F(EnergyRefillTimerTest, APeriodStartedAheadOfTheClockRunsOnePeriodFromNow) {
  struct Case {
    const char* Label;
    std::int64_t Started;
  };
  const Case cases[] = {
      {"clock set back an hour", Now + 3600},
      {"clock set back a year", Now + 365 * 86400},
      {"saved in the year 9999", LatestTimeStamp},
  };
  // The first Update at Now must pull the start back to Now. If the future start were kept, the
  // case of one hour would need two hours for its unit, and the others far longer.
  for (const Case& c : cases) {
    energy = 3;
    clock.Set(Now);
    timer.Time = c.Started;
    timer.Update();
    clock.Set(Now + 3599);
    timer.Update();
    EXPECT_EQ(energy, 3) << c.Label;
    clock.Set(Now + 3600);
    timer.Update();
    EXPECT_EQ(energy, 4) << c.Label << ": one period after the clock went back";
  }
}

}  // namespace
