#include "game/play/SceneHandOvers.h"

#include "meta/MetaServices.h"

// Each body becomes the switch to its scene when that scene is written; until then it switches
// nothing.
bool OpenLevelScene() { return false; }
bool OpenMapScene() { return false; }
bool OpenBoosterSelection() { return false; }
bool OpenLevelEndScene() { return false; }

bool OpenAchievementScene(bool fromLevelEnd) {
  AchievementSceneInstance.FromLevelEnd = fromLevelEnd;
  AchievementSceneInstance.SwitchTo();
  return true;
}

bool OpenComicsScene(int condition) {
  ComicsSceneInstance.Condition = condition;
  ComicsSceneInstance.SwitchTo();
  return true;
}

bool OpenBoosterInformation(BaseScene& over, const std::vector<int>& boosters) {
  BoosterInfoSceneInstance.BoosterList = boosters;
  BoosterInfoSceneInstance.UnderlyingScene = &over;
  BoosterInfoSceneInstance.SwitchTo();
  return true;
}

bool OpenNotEnoughMoney(BaseScene& /*over*/, bool /*isGold*/, int /*reason*/) { return false; }
bool OpenRefillEnergy(BaseScene& /*over*/) { return false; }
bool OpenShop(BaseScene& /*over*/, bool /*goldTab*/) { return false; }
bool OpenSettings(BaseScene& /*over*/) { return false; }
bool OpenQuitDialog(BaseScene& /*over*/) { return false; }
