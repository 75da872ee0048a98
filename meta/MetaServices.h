#pragma once

// The progression globals, all defined in MetaServices.cpp in dependency order. None does work in
// its constructor that needs another; start-up loads them in explicit steps.

#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementScene.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/comics/ComicsScene.h"
#include "meta/menus/CreditsScene.h"
#include "meta/menus/QuitGameScene.h"
#include "meta/menus/RateGameScene.h"
#include "meta/menus/SettingsScene.h"
#include "meta/menus/TitleScreen.h"
#include "meta/road/BoosterInfoScene.h"
#include "meta/road/LevelEndScene.h"
#include "meta/road/MapScene.h"
#include "meta/road/SelectBoosterScene.h"
#include "meta/statistics/Statistics.h"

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

// The first scene, which runs the start-up loading.
extern TitleScreen TitleScreenInstance;

// The road between levels: the map, the booster selection before a level and the results after.
extern MapScene MapSceneInstance;
extern SelectBoosterScene SelectBoosterSceneInstance;
extern LevelEndScene LevelEndSceneInstance;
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
