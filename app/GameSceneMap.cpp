/*
 * Turns a request for a scene into a switch to that scene's single instance. What the scene needs
 * to know is written into its fields first and SwitchTo comes after, so it opens with the new
 * values. Dialogs go through one helper that also records the scene beneath. The result tells
 * whether a scene was opened, and OpenSceneAfterLevel relies on it to fall through from one choice
 * to the next.
 */
#include "app/GameSceneMap.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "meta/MetaServices.h"
#include "meta/comics/Comics.h"
#include "meta/comics/ComicsCatalog.h"
#include "social/SocialServices.h"

namespace {

// Keeps the address of the scene beneath, not a copy, so that scene must outlive the dialog's use
// of it.
bool OpenDialog(BaseScene& dialog, BaseScene& over) {
  dialog.UnderlyingScene = &over;
  dialog.SwitchTo();
  return true;
}

}  // namespace

bool GameSceneMap::OpenLevelScene() {
  GameSceneInstance.SwitchTo();
  return true;
}

bool GameSceneMap::ReturnToLevelScene() {
  if (CurrentScene) {
    GameSceneInstance.SwitchTo();
    return true;
  }
  // With no current scene there is none to switch away from, so the level is made current directly
  // and resumed.
  CurrentScene = &GameSceneInstance;
  GameSceneInstance.Resume();
  return true;
}

bool GameSceneMap::OpenMapScene() {
  MapSceneInstance.SwitchTo();
  return true;
}

bool GameSceneMap::OpenMapWithAvatarMove(const LevelId& from, const LevelId& to) {
  MapSceneInstance.MoveFromLevel = from;
  MapSceneInstance.MoveToLevel = to;
  return OpenMapScene();
}

bool GameSceneMap::OpenBoosterSelection() {
  SelectBoosterSceneInstance.SwitchTo();
  return true;
}

bool GameSceneMap::OpenLevelEndScene() {
  LevelEndSceneInstance.SwitchTo();
  return true;
}

// New achievements win, and then neither the comic nor the level's end is opened by this call.
// Otherwise the level's end opens only when OpenComicsScene returns false: with nothing new and no
// comic for the level, the result is still true, from OpenLevelEndScene.
bool GameSceneMap::OpenSceneAfterLevel() {
  if (AchievementManagerInstance.HasNew()) return OpenAchievementScene(true);
  return OpenComicsScene(Comics::AfterLevel) || OpenLevelEndScene();
}

bool GameSceneMap::OpenAchievementScene(bool fromLevelEnd) {
  AchievementSceneInstance.FromLevelEnd = fromLevelEnd;
  AchievementSceneInstance.SwitchTo();
  return true;
}

// CurrentLevelId must still be the level just played or about to be played, since the comic is
// looked up by its file name.
bool GameSceneMap::OpenComicsScene(int condition) {
  // A level without a comic at that moment goes on at once, without the comic's music for a frame.
  if (!FindComicTrigger(LevelFileName(CurrentLevelId), condition)) return false;
  ComicsSceneInstance.Condition = condition;
  ComicsSceneInstance.SwitchTo();
  return true;
}

bool GameSceneMap::OpenBoosterInformation(BaseScene& over, const std::vector<int>& boosters) {
  BoosterInfoSceneInstance.BoosterList = boosters;
  return OpenDialog(BoosterInfoSceneInstance, over);
}

bool GameSceneMap::OpenNotEnoughMoney(BaseScene& over, bool isGold, int reason) {
  NotEnoughMoneySceneInstance.IsGold = isGold;
  // Without a reason the dialog keeps the one its last closing left: none, so it shows its
  // picture.
  if (reason != NoMoneyReason) NotEnoughMoneySceneInstance.Reason = reason;
  return OpenDialog(NotEnoughMoneySceneInstance, over);
}

bool GameSceneMap::OpenRefillEnergy(BaseScene& over) { return OpenDialog(RefillEnergySceneInstance, over); }

// The tab is written at each opening, so the choice of an earlier one doesn't carry over.
bool GameSceneMap::OpenShop(BaseScene& over, bool goldTab) {
  AddMoneySceneInstance.GoldTab = goldTab;
  return OpenDialog(AddMoneySceneInstance, over);
}

bool GameSceneMap::OpenSettings(BaseScene& over) { return OpenDialog(SettingsSceneInstance, over); }

bool GameSceneMap::OpenQuitDialog(BaseScene& over) { return OpenDialog(QuitGameSceneInstance, over); }

bool GameSceneMap::OpenCredits() {
  CreditsSceneInstance.SwitchTo();
  return true;
}

bool GameSceneMap::OpenPauseDialog(BaseScene& over) { return OpenDialog(PauseGameSceneInstance, over); }

bool GameSceneMap::OpenContinueDialog(BaseScene& over) { return OpenDialog(ContinueGameSceneInstance, over); }
