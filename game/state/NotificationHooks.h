#pragma once

// What the game asks of the local notifications. Their scheduler installs an implementation; this
// base schedules and asks nothing, which is all there is without it.
class NotificationHooks {
 public:
  virtual ~NotificationHooks() = default;
  // "energyfull" at the moment the energy will be full again.
  virtual void ScheduleEnergyFull() {}
  // Asks the notification service what it holds scheduled.
  virtual void QueryScheduled() {}
};
