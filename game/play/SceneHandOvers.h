#pragma once

#include <vector>

class BaseScene;

// The one place a scene hands over to another: each function sets what the next scene reads,
// makes it the pending scene (a dialog over `over`, which becomes its underlying scene) and answers
// true. A scene whose code is not in the game yet answers false and nothing switches, so no caller
// ever claims a scene that is not there; the caller then stays where it is.
bool OpenLevelScene();
bool OpenMapScene();
// The booster selection for CurrentLevelId.
bool OpenBoosterSelection();
bool OpenLevelEndScene();
bool OpenAchievementScene(bool fromLevelEnd);
// Condition 0 plays the comic before CurrentLevelId, 1 the one after it.
bool OpenComicsScene(int condition);
// Explains the boosters of the list; an empty list explains the level's actions and boosters.
bool OpenBoosterInformation(BaseScene& over, const std::vector<int>& boosters);
// Reason is one of the dialog's reason codes, or NoMoneyReason for a purchase that gives none.
constexpr int NoMoneyReason = -1;
bool OpenNotEnoughMoney(BaseScene& over, bool isGold, int reason);
bool OpenRefillEnergy(BaseScene& over);
bool OpenShop(BaseScene& over, bool goldTab);
bool OpenSettings(BaseScene& over);
bool OpenQuitDialog(BaseScene& over);
// The credits, in place of the current scene.
bool OpenCredits();
