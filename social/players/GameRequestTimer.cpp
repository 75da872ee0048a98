#include "social/players/GameRequestTimer.h"

#include "game/state/GameTimer.h"

bool GameRequestTimer::HasElapsed(int cooldownSeconds) const {
  return UnixTimeNow().Seconds - Time.Seconds > cooldownSeconds;
}
