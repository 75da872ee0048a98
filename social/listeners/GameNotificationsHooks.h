#pragma once

#include "game/state/NotificationHooks.h"

// The game's local notifications, served by GameNotificationsInstance.
class GameNotificationsHooks : public NotificationHooks {
 public:
  void ScheduleEnergyFull() override;
  void ScheduleBoostersFull() override;
  void ScheduleReturnReminders() override;
  void QueryScheduled() override;
};
