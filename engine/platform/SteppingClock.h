#pragma once

#include <cstdint>

#include "engine/platform/Clock.h"

// A clock that moves on by a fixed number of microseconds each time it is read, counting its reads:
// for tests, and for runs of the game that must repeat exactly.
class SteppingClock : public Clock {
 public:
  static constexpr std::int64_t MicrosecondsPerSecond = 1000000;

  explicit SteppingClock(std::int64_t stepMicroseconds) : Step(stepMicroseconds) {}

  TimeValue Now() override {
    ++Reads;
    TimeValue now{Microseconds / MicrosecondsPerSecond, static_cast<int>(Microseconds % MicrosecondsPerSecond)};
    Microseconds += Step;
    return now;
  }

  std::int64_t Microseconds = 0;
  std::int64_t Step;
  int Reads = 0;
};
