#pragma once

// The map and the booster selection remind the player to come back whenever they are shown.

// Asks the notification service, when one is attached and notifications are on, what it holds.
void QueryScheduledNotifications();
// That query, then the reminders one and two days ahead.
void PushReturnReminders();
