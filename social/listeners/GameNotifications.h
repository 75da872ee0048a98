#pragma once

#include <array>
#include <cstdint>

#include "social/services/Notifications.h"

// The kinds of local notification, by index; the name keys the texts ("notification_" + name).
enum NotificationKind : int {
  EnergyFullNotification = 0,
  BoosterFullNotification = 1,
  FirstPingNotification = 2,
  SecondPingNotification = 3,
  OutscoredNotification = 4,
};
inline constexpr std::array<const char*, 5> NotificationKindNames = {"energyfull", "boosterfull", "ping1", "ping2",
                                                                     "outscored"};

// The game's scheduler of local notifications. It reaches the service only while Enabled is set
// and a service is attached; nothing in this game does either, so nothing is ever scheduled. One
// instance, GameNotificationsInstance.
class GameNotifications : public Notifications {
 public:
  // Reminders to come back: one day and two days after the last visit.
  static constexpr std::int64_t FirstPingDelaySeconds = 86400;
  static constexpr std::int64_t SecondPingDelaySeconds = 172800;

  // The player switched notifications on or off. Off cancels every kind; on schedules the pings
  // and, when they are coming, the full free boosters and the full energy. The flag itself is not
  // stored here.
  void SetEnabled(bool on) override;

  // A notification of the kind, delaySeconds from now; kinds outside the list are ignored.
  void Schedule(int kind, std::int64_t delaySeconds);
  // "energyfull" at the moment the energy will be full; nothing while it is full already.
  void ScheduleEnergyFull();
  // "boosterfull" when the last free booster from friends on its way is back; nothing while none
  // is coming.
  void ScheduleBoostersFull();
  // "ping1" and "ping2", FirstPingDelaySeconds and SecondPingDelaySeconds from now.
  void ScheduleReturnReminders();
  // Asks the service for what it has scheduled.
  void QueryScheduled();

 private:
  bool Reaches() const { return Enabled && Service; }
};

// Seconds until the energy refill timer fills the energy; 0 or less when it is full already.
std::int64_t EnergyFullDelay();
