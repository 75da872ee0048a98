/*
 * Splits one system_clock reading into whole seconds and a microsecond remainder that moves in
 * steps of 1000.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>

TimeValue SystemClock::Now() {
  using namespace std::chrono;
  auto milliseconds = duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
  TimeValue now;
  now.Seconds = milliseconds / 1000;
  now.Microseconds = static_cast<int>(milliseconds % 1000) * 1000;
  return now;
}
