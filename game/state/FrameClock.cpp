/*
 * Counts milliseconds from the source's first reading and measures a frame as the step between two
 * such counts, keeping the last one as the start of the next frame.
 */
#include "game/state/FrameClock.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "game/GameServices.h"

namespace {
constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr std::int64_t MicrosecondsPerMillisecond = 1000;
}  // namespace

std::int64_t FrameClock::GetTimeMs() {
  TimeValue now = Source->Now();
  if (!Started) {
    First = now;
    Started = true;
  }
  // The microsecond part may be negative: from 5 s 900000 to 6 s 100000 gives 1000 - 800 = 200 ms.
  return (now.Seconds - First.Seconds) * MillisecondsPerSecond +
         (now.Microseconds - First.Microseconds) / MicrosecondsPerMillisecond;
}

void FrameClock::UpdateFrameTime() {
  std::int64_t now = PreviousFrameMs;
  std::uint64_t elapsed = 0;
  for (int read = 0; read < MaxReadsPerFrame && elapsed == 0; ++read) {
    now = GetTimeMs();
    // Taken as unsigned, a clock that went backwards gives a huge step, capped like a long pause.
    elapsed = static_cast<std::uint64_t>(now - PreviousFrameMs);
  }
  PreviousFrameMs = now;
  // Clamped while still 64 bits wide, so a huge step cannot wrap in the int.
  FrameTimeMs = static_cast<int>(std::clamp<std::uint64_t>(elapsed, 1, MaxFrameTimeMs));
  FrameDeltaMs = std::min(MaxFrameDeltaMs, static_cast<float>(FrameTimeMs));
}

std::int64_t GetTimeMs() { return GameFrameClock.GetTimeMs(); }
