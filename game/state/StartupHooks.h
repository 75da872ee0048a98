#pragma once

#include <string>

class BaseScene;

// What start-up and the title screen ask of parts of the game that are not built yet, in one
// place. Each operation does nothing (or says "none") until its owner installs an implementation
// in GameStartup (GameServices.h); a caller never assumes more. A scene not built yet adds its
// layout to loading step 11 by taking its place in LoadAllSceneLayouts (SceneLayouts.cpp).
class StartupHooks {
 public:
  virtual ~StartupHooks() = default;

  // Comics, loading step 11: the page layouts of the comics scene.
  virtual void AddComicPageLayouts() {}

  // Autotests, loading step 14: reads the list and sets AutoTestsEnabled.
  virtual void LoadAutoTests(const std::string& /*fileName*/) {}
  // Autotests: the scene that starts them; null while there is none.
  virtual BaseScene* StartAutoTestScene() { return nullptr; }

  // Comics, loading step 15: the sequences and their triggers.
  virtual void LoadComics(const std::string& /*fileName*/) {}

  // Comics: whether the level of that file has a comic for the moment (0 before the level, 1
  // when it has ended); the title asks before the very first level.
  virtual bool FindComicTrigger(const std::string& /*levelFileName*/, int /*condition*/) { return false; }
};
