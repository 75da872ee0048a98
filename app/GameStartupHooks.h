#pragma once

#include "game/state/StartupHooks.h"

// Start-up's steps above game state, served by the libraries that own them: the players and the
// social and store services, the statistics, the achievements, every scene's layouts, the comics
// and the offers; and the autotests, the title's question about the first level's comic and the
// pictures of the scene it hands over to.
class GameStartupHooks : public StartupHooks {
 public:
  void LoadPlayers() override;
  void StartSocialServices() override;
  void LoadStatistics() override;
  void StartLoginService() override;
  void LoadAchievements(const std::string& rewardsFileName) override;
  void StartStoreServices() override;
  void LoadSceneLayouts() override;
  void LoadAutoTests(const std::string& fileName) override;
  BaseScene* StartAutoTestScene() override;
  void LoadComics(const std::string& fileName) override;
  void LoadOffers(const std::string& fileName) override;
  bool FindComicTrigger(const std::string& levelFileName, int condition) override;
  std::vector<Texture*> BeginComicPictures(const std::string& levelFileName) override;
  // The map's layout pictures, its clouds and the pictures of the page of the player's level and
  // of the pages either side, one of which may show beside it.
  std::vector<Texture*> MapPictures() override;
};
