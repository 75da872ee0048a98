#pragma once

#include <cstdint>

// Holds the frame rate at the display's refresh where the buffer swap does not wait for it: after
// each frame it says how long to sleep so that frames start one refresh period apart. A frame that
// ends late starts the next one at once and the count goes on from there, so a slow stretch is not
// followed by a burst of frames to catch up. Times are microseconds on a steady clock.
class FramePacer {
 public:
  // The refresh assumed where the display does not say.
  static constexpr int UnknownRefreshHz = 60;
  static constexpr std::int64_t MicrosecondsPerSecond = 1000000;

  // The time from one frame's start to the next at that refresh (0 or below: unknown).
  static std::int64_t PeriodMicroseconds(int refreshHz);

  // Called when a frame has ended at now: how long to sleep before the next one starts.
  std::int64_t SleepAfterFrame(std::int64_t now, int refreshHz);

 private:
  bool Started = false;
  std::int64_t NextFrameStart = 0;
};
