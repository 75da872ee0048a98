#pragma once

#include "game/play/SceneHandOvers.h"

// The game's map of scenes: every hand-over opens the one scene instance of its kind, of whichever
// library holds it. Installed in GameHandOvers by InstallGameServices.
class GameSceneMap : public SceneHandOvers {
 public:
  bool OpenLevelScene() override;
  bool ReturnToLevelScene() override;
  bool OpenMapScene() override;
  bool OpenMapWithAvatarMove(const LevelId& from, const LevelId& to) override;
  bool OpenBoosterSelection() override;
  bool OpenLevelEndScene() override;
  bool OpenSceneAfterLevel() override;
  bool OpenAchievementScene(bool fromLevelEnd) override;
  bool OpenComicsScene(int condition) override;
  bool OpenBoosterInformation(BaseScene& over, const std::vector<int>& boosters) override;
  bool OpenNotEnoughMoney(BaseScene& over, bool isGold, int reason) override;
  bool OpenRefillEnergy(BaseScene& over) override;
  bool OpenShop(BaseScene& over, bool goldTab) override;
  bool OpenSettings(BaseScene& over) override;
  bool OpenQuitDialog(BaseScene& over) override;
  bool OpenCredits() override;
  bool OpenPauseDialog(BaseScene& over) override;
  bool OpenContinueDialog(BaseScene& over) override;
};
