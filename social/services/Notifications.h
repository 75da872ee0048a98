#pragma once

#include <memory>

#include "social/services/NotificationService.h"

// The listener of the local-notification service. It owns the service, which nothing in this game
// attaches; Enabled is false at start and nothing in the game sets it.
class Notifications {
 public:
  // Stores the flag.
  virtual void SetEnabled(bool on);
  virtual void OnServiceEvent(int event, int value);

  bool Enabled = false;
  std::unique_ptr<NotificationService> Service;
};
