#pragma once

#include "game/state/StartupHooks.h"

// What loading step 14 asks of the automatic player: its list, and the scene that starts it.
// Installed by InstallAutoTestHooks (GameServices.h).
class AutoTestStartupHooks : public StartupHooks {
 public:
  void LoadAutoTests(const std::string& fileName) override;
  BaseScene* StartAutoTestScene() override;
};
