/*
 * Limits how often an outscored friend is told by keeping timers under the friend's id. A
 * selection drops the expired timers, filters the caller's list against those left and starts a
 * timer for each id that remains. The settings are written only when the timer list changed.
 */
#include "social/requests/RemotePushTimers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/files/DescWriter.h"
#include "game/GameServices.h"
#include "game/state/DescGetters.h"
#include "game/state/SaturatedInt.h"
#include "game/state/SettingsFile.h"
#include "social/SocialServices.h"

namespace {

const std::string TimerTag = "<RemotePushTimer>";
constexpr double SecondsPerHour = 3600.0;

// The hours come from a data file: a cooldown that does not read is none, and no cooldown outlasts
// the latest time a save can hold.
std::int64_t CooldownSeconds() {
  // A cooldown of 24 hours gives 86400 seconds. NaN is handled before the clamp, which would let
  // it through to an undefined integer cast.
  double seconds = static_cast<double>(GameplaySettings.RemotePushCooldown) * SecondsPerHour;
  if (std::isnan(seconds)) return 0;
  const double longest = static_cast<double>(LatestTimeStamp);
  return static_cast<std::int64_t>(std::clamp(seconds, -longest, longest));
}

}  // namespace

void RemotePushTimers::Write(DescWriter& writer) const {
  for (const GameTimerAndId& timer : Timers) WriteTimerBlock(writer, TimerTag, timer);
}

bool RemotePushTimers::Contains(const std::string& id) const {
  return std::any_of(Timers.begin(), Timers.end(), [&id](const GameTimerAndId& timer) { return timer.Id == id; });
}

bool RemotePushTimers::ExpireOld() {
  std::int64_t cooldown = CooldownSeconds();
  // Every timer is updated before the test below, which reads its Now.
  for (GameTimerAndId& timer : Timers) timer.Update();
  return std::erase_if(Timers, [cooldown](const GameTimerAndId& timer) {
           // With Time 1000, a cooldown of 3600 and Now 4600 nothing is left and the timer goes;
           // at 4599 one second is left and it stays.
           return SaturatedSubtract(SaturatedAdd(timer.Time, cooldown), timer.Now.Seconds) <= 0;
         }) > 0;
}

void SelectFriendsToPush(std::vector<std::string>& friendIds) {
  RemotePushTimers& timers = RemotePushTimersInstance;
  bool changed = timers.ExpireOld();
  // Filtering has to precede the new timers, or every id would find its own and drop out.
  std::erase_if(friendIds, [&](const std::string& id) { return timers.Contains(id); });
  std::int64_t now = UnixTimeNow().Seconds;
  for (const std::string& id : friendIds) {
    GameTimerAndId& timer = timers.Timers.emplace_back();
    timer.Id = id;
    timer.Time = now;
    changed = true;
  }
  if (changed) SaveSettings();
}
