#include "social/players/GameRequestTimer.h"

#include "game/state/GameTimer.h"
#include "game/state/SaturatedInt.h"

bool GameRequestTimer::HasElapsed(int cooldownSeconds) {
  TimeValue now = UnixTimeNow();
  // No request went out later than now: the wall clock was set back since, or the save came from
  // a clock that ran ahead. Left so, the friend could not be asked until the clock caught up.
  if (Time.Seconds > now.Seconds) Time = now;
  return SaturatedSubtract(now.Seconds, Time.Seconds) > cooldownSeconds;
}
