#pragma once

#include "engine/platform/Clock.h"

// A clock that stands still until the test moves it.
class FakeClock : public Clock {
 public:
  TimeValue Now() override { return Time; }

  void Set(std::int64_t seconds, int microseconds = 0) { Time = {seconds, microseconds}; }
  void AdvanceMs(std::int64_t milliseconds);

 private:
  TimeValue Time;
};
