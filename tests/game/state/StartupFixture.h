#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "game/state/StartupHooks.h"
#include "game/state/StartupLoader.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"
#include "tests/support/DefaultFont.h"

// The parts of the game above game state, as start-up sees them: every call is kept as a line with
// the loading step it came in ("15 comics comics.desc"); the autotests and the comic triggers are
// whatever the test sets.
class RecordingStartupHooks : public StartupHooks {
 public:
  RecordingStartupHooks() { GameStartup = this; }

  void LoadPlayers() override { Record("players"); }
  void StartSocialServices() override { Record("social services"); }
  void LoadStatistics() override { Record("statistics"); }
  void StartLoginService() override { Record("login service"); }
  void LoadAchievements(const std::string& rewardsFile) override { Record("achievements " + rewardsFile); }
  void StartStoreServices() override { Record("store"); }
  void LoadSceneLayouts() override { Record("scene layouts"); }
  void LoadAutoTests(const std::string& file) override {
    Record("autotests " + file);
    AutoTestsEnabled = EnableAutoTests;
  }
  BaseScene* StartAutoTestScene() override { return AutoTestScene; }
  void LoadComics(const std::string& file) override { Record("comics " + file); }
  void LoadOffers(const std::string& file) override { Record("offers " + file); }
  bool FindComicTrigger(const std::string& levelFileName, int condition) override {
    Record("comic trigger " + levelFileName + " " + std::to_string(condition));
    return HasComic;
  }
  std::vector<Texture*> BeginComicPictures(const std::string&) override { return Found(ComicPictures); }
  std::vector<Texture*> MapPictures() override { return Found(MapPictureNames); }

  bool EnableAutoTests = false;
  BaseScene* AutoTestScene = nullptr;
  bool HasComic = false;
  // The pictures the next scene opens with, by name.
  std::vector<std::string> ComicPictures;
  std::vector<std::string> MapPictureNames;
  std::vector<std::string> Calls;

 private:
  void Record(const std::string& call) { Calls.push_back(std::to_string(StartupStep) + " " + call); }
  static std::vector<Texture*> Found(const std::vector<std::string>& names) {
    std::vector<Texture*> pictures;
    for (const std::string& name : names) pictures.push_back(TextureManagerInstance.FindTexture(name));
    return pictures;
  }
};

// A data folder with only what start-up cannot do without (one level pack, one font), a fresh
// per-user folder, the recording renderer, the recording sound back end and the hooks above.
class StartupFixture : public testing::Test {
 public:
  static constexpr const char* OnePack = "<LevelPack>\n{\n   Name = stage01\n   Levels = { 1, 2 }\n}\n";

  StartupFixture() { Prepare(); }

  // Also after ResetAllGlobals, for the next case of a table: both folders emptied and the
  // required files written again.
  void Prepare() {
    for (const std::string& folder : {Folders.Data.Path(), Folders.User.Path()}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    }
    Renderer = &InstallRecordingRenderer(1024, 768);
    GameStartup = &Hooks;
    Hooks.Calls.clear();
    Hooks.ComicPictures.clear();
    Hooks.MapPictureNames.clear();
    SoundBackEndFactory = [this] {
      auto sound = std::make_unique<SoundHostImpl_Recording>();
      Sound = sound.get();
      return sound;
    };
    WriteData("levelpacks.desc", OnePack);
    WriteData("fonts.desc", "Fonts = { DejaVuSans.ttf }");
    Folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    DataFolderPath = Folders.Data.Path();
    UserFolderPath = Folders.User.Path();
  }

  // A data file as the data build stores it: scrambled.
  void WriteData(const std::string& name, const std::string& text) { Folders.Data.WriteFile(name, Scrambled(text)); }

  static void RunSteps(int count) {
    for (int i = 0; i < count; ++i) LoadNextStartupStep();
  }

  RecordingRenderer* Renderer = nullptr;
  // Made by loading step 3.
  SoundHostImpl_Recording* Sound = nullptr;
  RecordingStartupHooks Hooks;
  MountedFolders Folders;
};
