/*
 * Reads the steady clock as whole microseconds and splits the count: 2500000 becomes 2 seconds and
 * 500000 microseconds.
 */
#include "engine/platform/SteadyClock.h"

#include <chrono>

TimeValue SteadyClock::Now() {
  using namespace std::chrono;
  auto microseconds = duration_cast<std::chrono::microseconds>(steady_clock::now().time_since_epoch()).count();
  constexpr std::int64_t MicrosecondsPerSecond = 1000000;
  TimeValue now;
  now.Seconds = microseconds / MicrosecondsPerSecond;
  now.Microseconds = static_cast<int>(microseconds % MicrosecondsPerSecond);
  return now;
}
