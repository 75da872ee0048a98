#pragma once

#include <vector>

#include "game/level/LevelId.h"

class BaseScene;

// The one place a scene hands over to another: each function sets what the next scene reads,
// makes it the pending scene (a dialog over `over`, which becomes its underlying scene) and answers
// true. A hand-over that answers false switches nothing (a comic the level does not have, a dialog
// already open); the caller then goes on or stays where it is.
// The in-level scene, which starts the level CurrentLevel holds; its textures are loaded.
bool OpenLevelScene();
// Back to the level under way as it stands (after extra moves or time from a video): resumed,
// never started again; at once when no scene is current.
bool ReturnToLevelScene();
bool OpenMapScene();
// The map, with the player's avatar walking from the level played to the next one.
bool OpenMapWithAvatarMove(const LevelId& from, const LevelId& to);
// The booster selection for CurrentLevelId.
bool OpenBoosterSelection();
bool OpenLevelEndScene();
bool OpenAchievementScene(bool fromLevelEnd);
// Condition 0 plays the comic before CurrentLevelId, 1 the one after it; false when the level has
// no such comic.
bool OpenComicsScene(int condition);
// Explains the boosters of the list; an empty list explains the level's actions and boosters.
bool OpenBoosterInformation(BaseScene& over, const std::vector<int>& boosters);
// Reason is one of the dialog's reason codes, or NoMoneyReason for a purchase that gives none.
constexpr int NoMoneyReason = -1;
bool OpenNotEnoughMoney(BaseScene& over, bool isGold, int reason);
// Both false when their dialog is current already; each opened over the other opens over the scene
// beneath it instead.
bool OpenRefillEnergy(BaseScene& over);
bool OpenShop(BaseScene& over, bool goldTab);
bool OpenSettings(BaseScene& over);
bool OpenQuitDialog(BaseScene& over);
// The credits, in place of the current scene.
bool OpenCredits();
// The dialogs over a level: the pause dialog, and the offer to continue a level whose moves or time
// ran out before its goal.
bool OpenPauseDialog(BaseScene& over);
bool OpenContinueDialog(BaseScene& over);
