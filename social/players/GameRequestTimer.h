#pragma once

#include "engine/platform/Clock.h"

// When the user last sent one friend a request of one kind. Only the seconds are saved.
struct GameRequestTimer {
  // A RequestKind.
  int Type = 0;
  TimeValue Time;

  // Whether more than the cooldown has passed since Time, by the game clock's whole seconds. A
  // Time later than now becomes now.
  bool HasElapsed(int cooldownSeconds);
};
