/*
 * Keeps the planned start of the next frame and answers with the time left until it.
 */
#include "engine/platform/FramePacer.h"

std::int64_t FramePacer::PeriodMicroseconds(int refreshHz) {
  int hz = refreshHz > 0 ? refreshHz : UnknownRefreshHz;
  return MicrosecondsPerSecond / hz;
}

std::int64_t FramePacer::SleepAfterFrame(std::int64_t now, int refreshHz) {
  std::int64_t period = PeriodMicroseconds(refreshHz);
  if (!Started || now >= NextFrameStart) {
    Started = true;
    NextFrameStart = now + period;
    return 0;
  }
  std::int64_t sleep = NextFrameStart - now;
  // Stepping from the planned start, not from now, keeps oversleeping from adding up.
  NextFrameStart += period;
  return sleep;
}
