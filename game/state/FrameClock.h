#pragma once

#include <cstdint>

#include "engine/platform/Clock.h"

// The game's millisecond clock and the frame times it gives (FrameTimeMs and FrameDeltaMs,
// EngineServices.h). It reads a monotonic source, so neither a wall-clock change nor weeks of
// uptime disturb it. The one instance is GameFrameClock (GameServices.h).
class FrameClock {
 public:
  static constexpr int MaxFrameTimeMs = 10000;
  static constexpr float MaxFrameDeltaMs = 66;
  // Reads of the source one frame may take while waiting for the next millisecond: far more than
  // a real clock needs, but a clock that never advances cannot hold the game for ever.
  static constexpr int MaxReadsPerFrame = 100000;

  explicit FrameClock(Clock* source) : Source(source) {}

  // Milliseconds since the first call, which returns 0.
  std::int64_t GetTimeMs();
  // The frame update's first step: the whole milliseconds since the previous frame (1 to
  // MaxFrameTimeMs; a clock that went backwards counts as the longest frame), waiting for the
  // clock to pass the millisecond of the previous frame, and the delta capped at MaxFrameDeltaMs.
  void UpdateFrameTime();

  // Not owned.
  Clock* Source;

 private:
  bool Started = false;
  TimeValue First;
  std::int64_t PreviousFrameMs = 0;
};

// GetTimeMs of GameFrameClock.
std::int64_t GetTimeMs();
