#pragma once

#include <cstdint>
#include <string>

class Notifications;

// Told the text of each notification the service has scheduled.
using ScheduledNotificationCallback = void (*)(const std::string& text);

// The outside local-notification service: the operations the game calls, in the order of its
// interface.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Init(Notifications* listener) = 0;
  virtual void Release() = 0;
  // Texts in UTF-8; the fire time in Unix seconds.
  virtual void Schedule(const std::string& kindName, const std::string& text, const std::string& actionText,
                        const std::string& extraText, int badge, std::int64_t fireTime) = 0;
  virtual void Cancel(const std::string& kindName) = 0;
  virtual void QueryScheduled(ScheduledNotificationCallback callback) = 0;
};
