#pragma once

#include <vector>

#include "game/level/LevelId.h"

class BaseScene;

// The not-enough-money dialog's reason for a purchase that gives none of its reason codes.
constexpr int NoMoneyReason = -1;

// How one scene hands over to another. Each operation sets what the next scene reads, makes it the
// pending scene (a dialog over `over`, which becomes its underlying scene) and answers true. One
// that answers false switches nothing (a comic the level does not have, a dialog already open);
// the caller then goes on or stays where it is. The game's map of scenes installs an
// implementation in GameHandOvers (GameServices.h); this base switches to nothing, which is all
// there is without it.
class SceneHandOvers {
 public:
  virtual ~SceneHandOvers() = default;

  // The in-level scene, which starts the level CurrentLevel holds; its textures are loaded.
  virtual bool OpenLevelScene() { return false; }
  // Back to the level under way as it stands (after extra moves or time from a video): resumed,
  // never started again; at once when no scene is current.
  virtual bool ReturnToLevelScene() { return false; }
  virtual bool OpenMapScene() { return false; }
  // The map, with the player's avatar walking from the level played to the next one.
  virtual bool OpenMapWithAvatarMove(const LevelId& /*from*/, const LevelId& /*to*/) { return false; }
  // The booster selection for CurrentLevelId.
  virtual bool OpenBoosterSelection() { return false; }
  virtual bool OpenLevelEndScene() { return false; }
  // Where a level that has ended goes on to: the achievements when a goal was newly reached, else
  // the level's end comic, else the level end.
  virtual bool OpenSceneAfterLevel() { return false; }
  virtual bool OpenAchievementScene(bool /*fromLevelEnd*/) { return false; }
  // Condition 0 plays the comic before CurrentLevelId, 1 the one after it; false when the level
  // has no such comic.
  virtual bool OpenComicsScene(int /*condition*/) { return false; }
  // Explains the boosters of the list; an empty list explains the level's actions and boosters.
  virtual bool OpenBoosterInformation(BaseScene& /*over*/, const std::vector<int>& /*boosters*/) { return false; }
  // Reason is one of the dialog's reason codes, or NoMoneyReason.
  virtual bool OpenNotEnoughMoney(BaseScene& /*over*/, bool /*isGold*/, int /*reason*/) { return false; }
  // Both false when their dialog is current already; each opened over the other opens over the
  // scene beneath it instead.
  virtual bool OpenRefillEnergy(BaseScene& /*over*/) { return false; }
  virtual bool OpenShop(BaseScene& /*over*/, bool /*goldTab*/) { return false; }
  virtual bool OpenSettings(BaseScene& /*over*/) { return false; }
  virtual bool OpenQuitDialog(BaseScene& /*over*/) { return false; }
  // The credits, in place of the current scene.
  virtual bool OpenCredits() { return false; }
  // The dialogs over a level: the pause dialog, and the offer to continue a level whose moves or
  // time ran out before its goal.
  virtual bool OpenPauseDialog(BaseScene& /*over*/) { return false; }
  virtual bool OpenContinueDialog(BaseScene& /*over*/) { return false; }
};
