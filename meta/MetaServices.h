#pragma once

// The progression globals, all defined in MetaServices.cpp in dependency order. None does work in
// its constructor that needs another; start-up loads them in explicit steps.

#include "meta/AchievementManager.h"
#include "meta/AchievementScene.h"
#include "meta/BoosterInfoScene.h"
#include "meta/ComicsCatalog.h"
#include "meta/ComicsScene.h"
#include "meta/CreditsScene.h"
#include "meta/QuitGameScene.h"
#include "meta/RateGameScene.h"
#include "meta/SettingsScene.h"
#include "meta/Statistics.h"

// The player's counters and session records, and the countdown (ms, -1 when idle) that dropping
// the oldest session record starts.
extern Statistics StatisticsInstance;
extern float SessionCountdownMs;

// The achievement kinds, their rewards and the outside achievement services.
extern AchievementManager AchievementManagerInstance;

// The comics and their triggers, read at start-up.
extern ComicsCatalog ComicsCatalogInstance;

// The scenes of progression.
extern AchievementScene AchievementSceneInstance;
extern ComicsScene ComicsSceneInstance;
extern BoosterInfoScene BoosterInfoSceneInstance;

// The credits, settings, quit and rate scenes.
extern CreditsScene CreditsSceneInstance;
extern SettingsScene SettingsSceneInstance;
extern QuitGameScene QuitGameSceneInstance;
extern RateGameScene RateGameSceneInstance;

// Points game state's statistics and achievement seams at the globals above. Start-up calls it
// once, before anything is counted; until then what play reports is counted nowhere.
void InstallMetaServices();

// Returns every progression global to its just-constructed state, later ones first. The seams
// game state holds are returned by its own reset.
void ResetMetaServices();
