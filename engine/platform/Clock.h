#pragma once

#include <cstdint>

// A wall-clock instant. Seconds are 64-bit so that times past 2038 stay right.
struct TimeValue {
  std::int64_t Seconds = 0;
  int Microseconds = 0;
};

// The source of wall-clock time. The game asks the installed clock, so tests can set the time.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 00:00:00 UTC, at millisecond resolution.
  virtual TimeValue Now() = 0;
};
