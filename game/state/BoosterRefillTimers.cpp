/*
 * Counts down the friend boosters' refill periods and turns each ended timer into one booster. The
 * update erases ended timers from the shared list, while the minimum and maximum queries read the
 * same list without updating the stamps.
 */
#include "game/state/BoosterRefillTimers.h"

#include <algorithm>
#include <limits>

#include "engine/files/DescWriter.h"
#include "game/GameServices.h"
#include "game/state/Resources.h"
#include "game/state/SaturatedInt.h"
#include "game/state/SettingsFile.h"

namespace {
std::int64_t SecondsLeft(const GameTimer& timer) {
  // Start plus period minus now: a start of 1000, a period of 3600 and a now of 1600 leave 3000.
  // Zero or less means ended.
  return SaturatedSubtract(SaturatedAdd(timer.Time, GameplaySettings.BoosterRefillSeconds()), timer.Now.Seconds);
}
}  // namespace

void UpdateBoosterRefillTimers() {
  bool anyEnded = false;
  // Walks backwards because an erase shifts only the later timers, which have been handled
  // already.
  for (std::size_t i = BoosterFromFriendsRefillTimers.size(); i-- > 0;) {
    GameTimer& timer = BoosterFromFriendsRefillTimers[i];
    timer.Update();
    if (SecondsLeft(timer) > 0) continue;
    AddResource(FriendBoosterResource, 1);
    BoosterFromFriendsRefillTimers.erase(BoosterFromFriendsRefillTimers.begin() + static_cast<std::ptrdiff_t>(i));
    anyEnded = true;
  }
  // One save after the loop covers all the boosters given in this pass.
  if (anyEnded) SaveSettings();
}

std::int64_t MinBoosterRefillSecondsLeft() {
  std::int64_t least = std::numeric_limits<int>::max();
  for (const GameTimer& timer : BoosterFromFriendsRefillTimers) least = std::min(least, SecondsLeft(timer));
  return least;
}

std::int64_t MaxBoosterRefillSecondsLeft() {
  std::int64_t most = 0;
  for (const GameTimer& timer : BoosterFromFriendsRefillTimers) most = std::max(most, SecondsLeft(timer));
  return most;
}

void WriteBoosterRefillTimers(DescWriter& writer, const std::string& tag) {
  for (const GameTimer& timer : BoosterFromFriendsRefillTimers) WriteTimerBlock(writer, tag, timer);
}
