#pragma once

#include "game/state/StartupHooks.h"

// Start-up's comics steps and the title's question about the first level's comic, served by the
// comics catalogue and scene.
class MetaStartupHooks : public StartupHooks {
 public:
  void AddComicPageLayouts() override;
  void LoadComics(const std::string& fileName) override;
  bool FindComicTrigger(const std::string& levelFileName, int condition) override;
};
