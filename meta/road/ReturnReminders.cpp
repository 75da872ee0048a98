#include "meta/road/ReturnReminders.h"

#include <string>

#include "social/SocialServices.h"

namespace {
// What the service tells of its scheduled notifications is of no use to the game.
void IgnoreScheduled(const std::string&) {}
}  // namespace

void QueryScheduledNotifications() {
  Notifications& notifications = GameNotificationsInstance;
  if (notifications.Enabled && notifications.Service) notifications.Service->QueryScheduled(IgnoreScheduled);
}

void PushReturnReminders() { QueryScheduledNotifications(); }
