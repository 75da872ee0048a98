#include "app/GameStartupHooks.h"

#include "app/SceneLayouts.h"
#include "game/GameServices.h"
#include "game/state/AutoTestList.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/comics/ComicsScene.h"
#include "meta/statistics/StatisticsFile.h"
#include "social/players/PlayerRegistry.h"
#include "social/services/SocialStartup.h"
#include "social/shop/Offers.h"

void GameStartupHooks::LoadPlayers() { ::LoadPlayers(); }

void GameStartupHooks::StartSocialServices() { ::StartSocialServices(); }

void GameStartupHooks::LoadStatistics() { ::LoadStatistics(); }

void GameStartupHooks::StartLoginService() { ::StartLoginService(); }

void GameStartupHooks::LoadAchievements(const std::string& rewardsFileName) {
  CreateAchievements();
  LoadAchievementRewards(rewardsFileName);
}

void GameStartupHooks::StartStoreServices() { ::StartStoreServices(); }

void GameStartupHooks::LoadSceneLayouts() {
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
