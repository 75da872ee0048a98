/*
 * Passes both calls on to GameNotices, the query before the scheduling.
 */
#include "meta/road/ReturnReminders.h"

#include "game/GameServices.h"

void QueryScheduledNotifications() { GameNotices->QueryScheduled(); }

void PushReturnReminders() {
  QueryScheduledNotifications();
  GameNotices->ScheduleReturnReminders();
}
