/*
 * Checks the frame clock's two results, the frame time and the shorter delta, against clocks that
 * the tests move by hand. UpdateFrameTime measures from its previous call, so a baseline call
 * comes before the measured one. GameFrameClock reads through a pointer to a local clock, so every
 * test gives it a new one first.
 */
#include "game/state/FrameClock.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/GameServices.h"
#include "tests/game/state/SteppingClock.h"

namespace {

TEST(FrameClock, FrameTimesAreWholeMillisecondsFromOneToTenThousandAndTheDeltaAtMost66) {
  struct Case {
    const char* Label;
    std::int64_t StepMs;
    int FrameTime;
    float Delta;
  };
  const Case cases[] = {
      {"a 16 ms frame", 16, 16, 16},
      {"a 66 ms frame", 66, 66, 66},
      {"a 70 ms frame", 70, 70, 66},
      {"a pause of 20 s", 20000, 10000, 66},
      {"exactly 10 s", 10000, 10000, 66},
      {"the clock stepped back 5 ms", -5, 10000, 66},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    clock.Set(1000);
    GameFrameClock = FrameClock(&clock);
    GameFrameClock.GetTimeMs();
    // Puts the baseline frame at 100 ms, so that the step back of 5 ms still lands after the start
    // of the clock.
    clock.AdvanceMs(100);
    GameFrameClock.UpdateFrameTime();
    clock.AdvanceMs(c.StepMs);
    GameFrameClock.UpdateFrameTime();
    EXPECT_EQ(FrameTimeMs, c.FrameTime) << c.Label;
    EXPECT_EQ(FrameDeltaMs, c.Delta) << c.Label;
  }
}

TEST(FrameClock, ASecondFrameInTheSameMillisecondWaitsForTheNext) {
  SteppingClock clock(100);
  GameFrameClock = FrameClock(&clock);
  GameFrameClock.UpdateFrameTime();
  // Counts only the reads of the second frame, which rereads the clock until a new millisecond
  // begins.
  int readsBefore = clock.Reads;
  GameFrameClock.UpdateFrameTime();
  EXPECT_EQ(FrameTimeMs, 1);
  EXPECT_EQ(FrameDeltaMs, 1);
  // From 1.0 ms, ten reads of 0.1 ms reach 2.0 ms.
  EXPECT_EQ(clock.Reads - readsBefore, 10);
}

TEST(FrameClock, AClockThatNeverMovesDoesNotHoldTheFrameForEver) {
  FakeClock clock;
  clock.Set(500);
  GameFrameClock = FrameClock(&clock);
  GameFrameClock.UpdateFrameTime();
  // The clock stands still, so the wait has to give up by itself; the frame then counts as the
  // minimum of 1 ms.
  GameFrameClock.UpdateFrameTime();
  EXPECT_EQ(FrameTimeMs, 1);
}

TEST(FrameClock, MillisecondsCountOnPastTwentyFiveDays) {
  FakeClock clock;
  clock.Set(1700000000, 250000);
  GameFrameClock = FrameClock(&clock);
  EXPECT_EQ(GetTimeMs(), 0);
  clock.AdvanceMs(25LL * 24 * 3600 * 1000 + 7);
  // 25 days are 2,160,000,000 ms, above the 2,147,483,647 that a signed 32-bit count can hold.
  EXPECT_EQ(GetTimeMs(), 2160000007LL);
}

}  // namespace
