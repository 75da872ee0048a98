#include "social/players/GameRequestTimer.h"

#include "game/state/GameTimer.h"
#include "game/state/SaturatedInt.h"

bool GameRequestTimer::HasElapsed(int cooldownSeconds) const {
  return SaturatedSubtract(UnixTimeNow().Seconds, Time.Seconds) > cooldownSeconds;
}
