#include "game/state/StartupFailure.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/RunGame.h"
#include "game/GameServices.h"

void FailStartup(const std::string& file, const std::string& problem) {
  // Only the first failure: it is the cause, whatever follows from it.
  if (!StartupFailure.empty()) return;
  StartupFailure = file + ": " + problem;
  DebugLog("GlowstoneTrek: %s\n", StartupFailure.c_str());
  QuitGame();
}
