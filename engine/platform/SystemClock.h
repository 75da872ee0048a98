#pragma once

#include "engine/platform/Clock.h"

// The machine's real-time clock.
class SystemClock : public Clock {
 public:
  TimeValue Now() override;
};
