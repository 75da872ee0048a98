#pragma once

#include <string>

class BaseScene;

// What start-up, the frame update and the title screen ask of parts of the game that are not
// built yet, in one place. Each operation does nothing (or says "none") until its owner installs
// an implementation in GameStartup (GameServices.h); a caller never assumes more.
class StartupHooks {
 public:
  virtual ~StartupHooks() = default;

  // Effects: the game's effect host installed over the engine's, once before any effect starts.
  virtual void InstallEffects() {}
  // Effects, loading step 13: the game's effect textures and the particle effects file; the
  // engine's own host only loads the particles.
  virtual void LoadGameFXResources(const std::string& particleFileName);

  // Comics, loading step 11: the page layouts of the comics scene.
  virtual void AddComicPageLayouts() {}
  // Every scene but the title's, achievements' and autotests', loading step 11: their layouts
  // read without textures.
  virtual void LoadAllSceneLayouts() {}

  // Autotests, loading step 14: reads the list and sets AutoTestsEnabled.
  virtual void LoadAutoTests(const std::string& /*fileName*/) {}
  // Autotests: the scene that starts them; null while there is none.
  virtual BaseScene* StartAutoTestScene() { return nullptr; }

  // Comics, loading step 15: the sequences and their triggers.
  virtual void LoadComics(const std::string& /*fileName*/) {}
  // Offers, loading step 15.
  virtual void LoadOffers(const std::string& /*fileName*/) {}

  // Offers, frame update step 15.
  virtual void UpdateOffers() {}

  // Comics: whether the level of that file has a comic for the moment (0 before the level, 1
  // when it has ended); the title asks before the very first level.
  virtual bool FindComicTrigger(const std::string& /*levelFileName*/, int /*condition*/) { return false; }
};
