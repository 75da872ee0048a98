/*
 * Defines the progression globals, connects two of them to game state through hook objects, and
 * puts them back to their initial state on request. Installing only sets pointers, so it can be
 * repeated without effect on the counters. Resetting leaves those pointers alone.
 */
#include "meta/MetaServices.h"

#include "game/GameServices.h"
#include "meta/achievements/MetaAchievementHooks.h"
#include "meta/statistics/MetaStatisticsHooks.h"

namespace {
constexpr float IdleCountdownMs = -1.0f;
}

// Objects in one source file are constructed from top to bottom and destroyed in reverse, so
// moving a definition changes both orders.
Statistics StatisticsInstance;
float SessionCountdownMs = IdleCountdownMs;

AchievementManager AchievementManagerInstance;

ComicsCatalog ComicsCatalogInstance;

AchievementScene AchievementSceneInstance;
ComicsScene ComicsSceneInstance;
BoosterInfoScene BoosterInfoSceneInstance;

TitleScreen TitleScreenInstance;

MapScene MapSceneInstance;
SelectBoosterScene SelectBoosterSceneInstance;
LevelEndScene LevelEndSceneInstance;

CreditsScene CreditsSceneInstance;
SettingsScene SettingsSceneInstance;
QuitGameScene QuitGameSceneInstance;
RateGameScene RateGameSceneInstance;

namespace {
// These live as long as the program, so the pointers handed to game state stay valid during play.
MetaStatisticsHooks StatisticsForGame;
MetaAchievementHooks AchievementsForGame;
}  // namespace

void InstallMetaServices() {
  GameStatistics = &StatisticsForGame;
  GameAchievements = &AchievementsForGame;
}

void ResetMetaServices() {
  // Runs opposite to the order of definition, so the scenes are renewed before the catalogue, the
  // achievements and the statistics.
  RateGameSceneInstance = RateGameScene();
  QuitGameSceneInstance = QuitGameScene();
  SettingsSceneInstance = SettingsScene();
  CreditsSceneInstance = CreditsScene();
  LevelEndSceneInstance = LevelEndScene();
  SelectBoosterSceneInstance = SelectBoosterScene();
  MapSceneInstance = MapScene();
  TitleScreenInstance = TitleScreen();
  BoosterInfoSceneInstance = BoosterInfoScene();
  ComicsSceneInstance = ComicsScene();
  AchievementSceneInstance = AchievementScene();
  ComicsCatalogInstance.Clear();
  // Drops the kinds and listeners together with the pointers into them, before the fresh manager
  // is assigned.
  AchievementManagerInstance.DeleteAll();
  AchievementManagerInstance = AchievementManager();
  SessionCountdownMs = IdleCountdownMs;
  StatisticsInstance = Statistics();
}
