#include "social/listeners/GameNotificationsHooks.h"

#include "social/SocialServices.h"

void GameNotificationsHooks::ScheduleEnergyFull() { GameNotificationsInstance.ScheduleEnergyFull(); }

void GameNotificationsHooks::QueryScheduled() { GameNotificationsInstance.QueryScheduled(); }
