#pragma once

// What the game asks of the local notifications. Their scheduler installs an implementation; this
// base schedules and asks nothing, which is all there is without it.
class NotificationHooks {
 public:
  virtual ~NotificationHooks() = default;
  // "energyfull" at the moment the energy will be full again.
  virtual void ScheduleEnergyFull() {}
  // "boosterfull" at the moment the last free booster from friends on its way is back.
  virtual void ScheduleBoostersFull() {}
  // The reminders to come back: "ping1" a day and "ping2" two days from now.
  virtual void ScheduleReturnReminders() {}
  // Asks the notification service what it holds scheduled.
  virtual void QueryScheduled() {}
};
