#pragma once

#include <vector>

#include "game/state/SessionStat.h"

// Keeps one record per level left, oldest first.
class SessionStatHost {
 public:
  // Counts `SessionCountdownMs` down by the frame delta while it is 0 or more.
  virtual void UpdateCountdown();
  // Forgets the oldest record, if any, and starts the session countdown at 3000 ms.
  virtual void DropOldestSession();

  std::vector<SessionStat> SessionList;
};
