#pragma once

#include "game/state/StartupHooks.h"

// Start-up's comics and autotests steps and the title's question about the first level's comic,
// served by the comics catalogue and scene and by the automatic player.
class MetaStartupHooks : public StartupHooks {
 public:
  void AddComicPageLayouts() override;
  void LoadAutoTests(const std::string& fileName) override;
  BaseScene* StartAutoTestScene() override;
  void LoadComics(const std::string& fileName) override;
  bool FindComicTrigger(const std::string& levelFileName, int condition) override;
};
