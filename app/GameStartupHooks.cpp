/*
 * Passes start-up's steps on to the free functions that do the work, and gathers pictures for the
 * scenes that come next. Most methods are a single forwarding call; those that join several calls
 * depend on their order. The class keeps no state of its own: what is loaded ends up in the game's
 * shared objects, such as the map scene.
 */
#include "app/GameStartupHooks.h"

#include "app/SceneLayouts.h"
#include "game/GameServices.h"
#include "game/state/AutoTestList.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/comics/Comics.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/comics/ComicsScene.h"
#include "meta/road/MapScene.h"
#include "meta/shared/LayoutPictures.h"
#include "meta/statistics/StatisticsFile.h"
#include "social/players/PlayerRegistry.h"
#include "social/services/SocialStartup.h"
#include "social/shop/Offers.h"

// The leading :: picks the free function; without it the name would find this method, which would
// call itself without end.
void GameStartupHooks::LoadPlayers() { ::LoadPlayers(); }

void GameStartupHooks::StartSocialServices() { ::StartSocialServices(); }

void GameStartupHooks::LoadStatistics() { ::LoadStatistics(); }

void GameStartupHooks::StartLoginService() { ::StartLoginService(); }

void GameStartupHooks::LoadAchievements(const std::string& rewardsFileName) {
  // The achievements are created first, since the rewards read next are for them.
  CreateAchievements();
  LoadAchievementRewards(rewardsFileName);
}

void GameStartupHooks::StartStoreServices() { ::StartStoreServices(); }

void GameStartupHooks::LoadSceneLayouts() {
  // Comic pages go first because the comics scene is among those LoadAllSceneLayouts reads.
  AddComicPageLayouts();
  LoadAllSceneLayouts();
}

void GameStartupHooks::LoadAutoTests(const std::string& fileName) { ::LoadAutoTests(fileName); }

BaseScene* GameStartupHooks::StartAutoTestScene() { return &StartAutoTestSceneInstance; }

void GameStartupHooks::LoadComics(const std::string& fileName) { ::LoadComics(fileName); }

void GameStartupHooks::LoadOffers(const std::string& fileName) { ::LoadOffers(fileName); }

bool GameStartupHooks::FindComicTrigger(const std::string& levelFileName, int condition) {
  return ::FindComicTrigger(levelFileName, condition) != nullptr;
}

std::vector<Texture*> GameStartupHooks::BeginComicPictures(const std::string& levelFileName) {
  return ComicOpeningPictures(levelFileName, Comics::BeforeLevel);
}

std::vector<Texture*> GameStartupHooks::MapPictures() {
  // Laid out for the screen, as it opens, so that its pages have the pictures of their width.
  MapSceneInstance.LoadLayout(true);
  // The list only grows from here and duplicates aren't removed, so a texture shared by two pages
  // appears twice.
  std::vector<Texture*> pictures = LayoutPictures(MapSceneInstance);
  pictures.push_back(GameTextures.MapClouds);
  // The map builds its pages again as it opens.
  MapSceneInstance.BuildPages();
  LevelId level;
  int page = 0;
  MapSceneInstance.PageOfUserLevel(level, page);
  // A player without a level on the map starts at its first page.
  if (!MapSceneInstance.PageControl(page)) page = 0;
  // Page 3 asks for pages 2, 3 and 4; page 0 asks for -1, 0 and 1. A number for which PageControl
  // gives null adds nothing, so the ends of the map need no case of their own.
  for (int shown = page - 1; shown <= page + 1; ++shown) {
    if (GUIControl* control = MapSceneInstance.PageControl(shown)) pictures.push_back(control->Texture);
  }
  return pictures;
}
