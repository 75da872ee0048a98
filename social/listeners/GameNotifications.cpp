/*
 * Works out when each local notification is due and passes it, with localized texts, to the
 * notification service. The Schedule methods for energy, boosters and reminders each compute a
 * delay and meet in Schedule, which turns it into an absolute time. The service is reached only
 * through the Reaches check, except when SetEnabled cancels.
 */
#include "social/listeners/GameNotifications.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/state/BoosterRefillTimers.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"
#include "game/state/SaturatedInt.h"

namespace {

constexpr const char* TextKeyPrefix = "notification_";
constexpr const char* ActionTextKey = "notification_action";

std::string LocalizedUtf8(const std::string& key) { return WideToUtf8(LocalizationInstance.GetText(key)); }

// The service hands back each scheduled text; the game has no use for them.
void OnScheduledNotification(const std::string& /*text*/) {}

}  // namespace

void GameNotifications::SetEnabled(bool on) {
  if (!on) {
    // Cancelling asks only for a service, not for Enabled, so it works even when the flag is
    // already cleared.
    if (!Service) return;
    for (const char* name : NotificationKindNames) Service->Cancel(name);
    return;
  }
  ScheduleReturnReminders();
  ScheduleBoostersFull();
  ScheduleEnergyFull();
  QueryScheduled();
}

void GameNotifications::Schedule(int kind, std::int64_t delaySeconds) {
  // The kind indexes NotificationKindNames, so only 0 to 4 may pass.
  if (kind < 0 || kind >= static_cast<int>(NotificationKindNames.size())) return;
  std::int64_t now = UnixTimeNow().Seconds;
  std::string name = NotificationKindNames[kind];
  std::string text = LocalizedUtf8(TextKeyPrefix + name);
  std::string action = LocalizedUtf8(ActionTextKey);
  if (Reaches()) Service->Schedule(name, text, action, "", 0, now + delaySeconds);
}

void GameNotifications::ScheduleEnergyFull() {
  // At full energy the delay comes out negative: a notification then would fire at once, or in
  // the past, for energy the player already has.
  std::int64_t delay = EnergyFullDelay();
  if (delay > 0) Schedule(EnergyFullNotification, delay);
}

void GameNotifications::ScheduleBoostersFull() {
  std::int64_t boostersBack = MaxBoosterRefillSecondsLeft();
  if (boostersBack > 0) Schedule(BoosterFullNotification, boostersBack);
}

void GameNotifications::ScheduleReturnReminders() {
  Schedule(FirstPingNotification, FirstPingDelaySeconds);
  Schedule(SecondPingNotification, SecondPingDelaySeconds);
}

void GameNotifications::QueryScheduled() {
  if (Reaches()) Service->QueryScheduled(OnScheduledNotification);
}

std::int64_t EnergyFullDelay() {
  std::int64_t period = GameplaySettings.EnergyRefillTime;
  // Energy above the maximum counts as nothing missing.
  std::int64_t missing = std::max(0, GameplaySettings.EnergyMaxValue - GetResource(EnergyResource));
  const GameTimer& timer = EnergyRefillTimerInstance;
  // A Time of 0 or less means no refill is running, so no remainder is added.
  std::int64_t runningLeft =
      timer.Time > 0 ? SaturatedSubtract(period, SaturatedSubtract(UnixTimeNow().Seconds, timer.Time)) : 0;
  // One missing unit is covered by the running period, the others take a whole period each. With a
  // period of 600, 2 missing and a refill started 200 seconds ago, that is 1 * 600 + 400 = 1000.
  return SaturatedAdd((missing - 1) * period, runningLeft);
}
