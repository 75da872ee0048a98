/*
 * Removes session records from the front of the list and runs the countdown that each removal
 * restarts.
 */
#include "meta/statistics/SessionStatHost.h"

#include "engine/EngineServices.h"
#include "meta/MetaServices.h"

namespace {
constexpr float SessionCountdownStartMs = 3000.0f;
}

void SessionStatHost::UpdateCountdown() {
  // The step that passes 0 leaves the value negative, which stops the counting.
  if (SessionCountdownMs >= 0.0f) SessionCountdownMs -= FrameDeltaMs;
}

void SessionStatHost::DropOldestSession() {
  if (SessionList.empty()) return;
  SessionList.erase(SessionList.begin());
  SessionCountdownMs = SessionCountdownStartMs;
}
