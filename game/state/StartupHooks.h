#pragma once

#include <string>
#include <vector>

class BaseScene;
class Texture;

// What start-up and the title screen ask of the parts of the game that the game's composition puts
// together above game state, by loading step. Each operation does nothing (or says "none") until
// the composition installs an implementation in GameStartup (GameServices.h); a caller never
// assumes more.
class StartupHooks {
 public:
  virtual ~StartupHooks() = default;

  // Step 5: "players.txt".
  virtual void LoadPlayers() {}
  // Step 6: the social clients and the notification service.
  virtual void StartSocialServices() {}
  // Step 7: "statistics.txt" and "sessions.txt", then the outside login service.
  virtual void LoadStatistics() {}
  virtual void StartLoginService() {}
  // Step 8: the achievement kinds, then their rewards from the file.
  virtual void LoadAchievements(const std::string& /*rewardsFileName*/) {}
  // Step 9: the shop's catalogue and the store's product lists.
  virtual void StartStoreServices() {}

  // Step 11: the comic page layouts, then the layouts of every scene but the title's, the
  // achievements' and the autotests', read without their textures.
  virtual void LoadSceneLayouts() {}

  // Autotests, step 14: reads the list and sets AutoTestsEnabled.
  virtual void LoadAutoTests(const std::string& /*fileName*/) {}
  // Autotests: the scene that starts them; null while there is none.
  virtual BaseScene* StartAutoTestScene() { return nullptr; }

  // Step 15: the comics with their triggers, then the offers.
  virtual void LoadComics(const std::string& /*fileName*/) {}
  virtual void LoadOffers(const std::string& /*fileName*/) {}

  // Comics: whether the level of that file has a comic for the moment (0 before the level, 1
  // when it has ended); the title asks before the very first level.
  virtual bool FindComicTrigger(const std::string& /*levelFileName*/, int /*condition*/) { return false; }

  // The pictures the comic before the level of that file and the map bind as they open and first
  // draw, which the title decodes a few a frame before it hands over to them.
  virtual std::vector<Texture*> BeginComicPictures(const std::string& /*levelFileName*/) { return {}; }
  virtual std::vector<Texture*> MapPictures() { return {}; }
};
