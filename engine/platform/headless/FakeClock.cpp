/*
 * Totals everything in microseconds, so 999999 plus 1 ms carries into Seconds, leaving 999.
 */
#include "engine/platform/headless/FakeClock.h"

void FakeClock::AdvanceMs(std::int64_t milliseconds) {
  std::int64_t total = Time.Seconds * 1000000 + Time.Microseconds + milliseconds * 1000;
  Time.Seconds = total / 1000000;
  Time.Microseconds = static_cast<int>(total % 1000000);
}
