/*
 * Stores the enabled flag without starting or stopping the service, and ignores service events.
 */
#include "social/services/Notifications.h"

void Notifications::SetEnabled(bool on) { Enabled = on; }

void Notifications::OnServiceEvent(int /*event*/, int /*value*/) {}
