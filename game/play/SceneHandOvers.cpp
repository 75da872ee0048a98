#include "game/play/SceneHandOvers.h"

#include "game/GameServices.h"

// Each body becomes the switch to its scene when that scene is written; until then it switches
// nothing.
bool OpenLevelScene() {
  GameSceneInstance.SwitchTo();
  return true;
}
bool OpenMapScene() { return false; }
bool OpenBoosterSelection() { return false; }
bool OpenLevelEndScene() { return false; }
bool OpenAchievementScene(bool /*fromLevelEnd*/) { return false; }
bool OpenComicsScene(int /*condition*/) { return false; }
bool OpenBoosterInformation(BaseScene& /*over*/, const std::vector<int>& /*boosters*/) { return false; }
bool OpenNotEnoughMoney(BaseScene& /*over*/, bool /*isGold*/, int /*reason*/) { return false; }
bool OpenRefillEnergy(BaseScene& /*over*/) { return false; }
bool OpenShop(BaseScene& /*over*/, bool /*goldTab*/) { return false; }
bool OpenSettings(BaseScene& /*over*/) { return false; }
bool OpenQuitDialog(BaseScene& /*over*/) { return false; }
bool OpenPauseDialog(BaseScene& over) {
  PauseGameSceneInstance.UnderlyingScene = &over;
  PauseGameSceneInstance.SwitchTo();
  return true;
}
bool OpenContinueDialog(BaseScene& over) {
  ContinueGameSceneInstance.UnderlyingScene = &over;
  ContinueGameSceneInstance.SwitchTo();
  return true;
}
