/*
 * Passes each hook on to the method of the same name in GameNotificationsInstance, where the
 * checks on delay, flag and service are made.
 */
#include "social/listeners/GameNotificationsHooks.h"

#include "social/SocialServices.h"

void GameNotificationsHooks::ScheduleEnergyFull() { GameNotificationsInstance.ScheduleEnergyFull(); }

void GameNotificationsHooks::ScheduleBoostersFull() { GameNotificationsInstance.ScheduleBoostersFull(); }

void GameNotificationsHooks::ScheduleReturnReminders() { GameNotificationsInstance.ScheduleReturnReminders(); }

void GameNotificationsHooks::QueryScheduled() { GameNotificationsInstance.QueryScheduled(); }
