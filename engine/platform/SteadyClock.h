#pragma once

#include "engine/platform/Clock.h"

// The machine's monotonic clock: it never goes backwards and does not follow changes of the wall
// clock. Its instants count from an arbitrary start, so only differences between them mean anything.
class SteadyClock : public Clock {
 public:
  TimeValue Now() override;
};
