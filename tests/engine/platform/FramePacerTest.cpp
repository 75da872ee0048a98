/*
 * Checks the sleep that FramePacer asks for after each frame. Time is simulated by adding work and
 * sleep to a counter, so the results are exact and nothing really waits.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(FramePacer, FramesStartOneRefreshApartWhateverTheirWork) {
  struct Case {
    const char* Label;
    int RefreshHz;
    // Microseconds each frame works before it ends.
    std::vector<std::int64_t> Work;
    std::vector<std::int64_t> Sleeps;
  };
  // At 60 Hz a period is 1000000 / 60 = 16666, and 4000 of work leaves 12666 to sleep. After the
  // 30000 frame the next one sleeps 12666 again, so the lost time is dropped.
  const Case cases[] = {
      {"60 Hz: the first frame sets the count going", 60, {4000, 4000, 4000, 4000}, {0, 12666, 12666, 12666}},
      {"an unknown refresh is taken as 60 Hz", 0, {4000, 4000, 4000}, {0, 12666, 12666}},
      {"144 Hz", 144, {2000, 2000, 2000}, {0, 4944, 4944}},
      {"a late frame is not made up for with a burst", 60, {4000, 4000, 30000, 4000, 4000}, {0, 12666, 0, 12666, 12666}},
      {"frames slower than the refresh never sleep", 60, {20000, 20000, 20000}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    FramePacer pacer;
    std::int64_t now = 0;
    std::vector<std::int64_t> sleeps;
    for (std::int64_t work : c.Work) {
      now += work;
      std::int64_t sleep = pacer.SleepAfterFrame(now, c.RefreshHz);
      sleeps.push_back(sleep);
      now += sleep;
    }
    EXPECT_EQ(sleeps, c.Sleeps);
  }
}

TEST(FramePacer, ThePeriodFollowsTheRefresh) {
  EXPECT_EQ(FramePacer::PeriodMicroseconds(60), 16666);
  // Zero and negative rates fall back to the 60 Hz period.
  EXPECT_EQ(FramePacer::PeriodMicroseconds(0), 16666);
  EXPECT_EQ(FramePacer::PeriodMicroseconds(-1), 16666);
  EXPECT_EQ(FramePacer::PeriodMicroseconds(120), 8333);
}
