#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "game/state/SoundCues.h"
#include "meta/MetaServices.h"
#include "tests/engine/gui/TinyPng.h"
#include "tests/support/CurrentSceneGame.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

// The scenes between levels on the recording renderer and the recording sound back end, over a
// data folder that each test fills with small layouts of its own. A square screen of 1536 pixels
// maps the layouts' design units one to one onto pixels. Every sound cue's file holds its own
// name, so the samples played read as names.
class MapLoopFixture : public testing::Test {
 protected:
  static constexpr int DesignScreen = 1536;

  void SetUp() override {
    InstallSceneMap();
    for (std::string_view name : SoundCues) {
      if (!name.empty()) Folders.Data.WriteFile(std::string(name), std::string(name));
    }
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    Sounds = backEnd.get();
    SoundHostInstance.Init(std::move(backEnd));
  }

  // A layout file as the game stores it: a control line per entry, "name texture l t r b", with
  // "-" for no texture.
  void WriteLayout(const std::string& layoutName, const std::vector<std::string>& controls) {
    std::string text;
    for (const std::string& line : controls) {
      char name[128];
      char texture[128];
      float l = 0, t = 0, r = 0, b = 0;
      ASSERT_EQ(6, std::sscanf(line.c_str(), "%127s %127s %f %f %f %f", name, texture, &l, &t, &r, &b)) << line;
      text += "<GUIControl>\n{\n   Name = " + std::string(name) + "\n";
      if (std::string(texture) != "-") text += "   Texture = " + std::string(texture) + "\n";
      text += "   Rect = " + std::to_string(l) + ", " + std::to_string(t) + ", " + std::to_string(r) + ", " +
              std::to_string(b) + "\n}\n";
    }
    Folders.Data.WriteFile(layoutName + ".desc", Scrambled(text));
  }

  // The panel, its close button, the resource bar and the friends panel the scenes around a level
  // share: the panel's centre is the screen's, so nothing moves when they centre on it.
  void WriteMenuLayouts() {
    WriteImages({"mount.png", "close.png", "bar.png", "energy.png", "energy_hl.png"});
    WriteLayout("common", {"common_mount mount.png 128 192 1408 1344", "common_button_close close.png 1300 150 1428 278",
                           "common_button_close_hl close.png 1300 150 1428 278"});
    WriteLayout("resources", {"res_mount bar.png 24 24 536 126", "rect_res_gold - 140 41 508 109"});
    for (const char* shape : {"friendsonlevel_h", "friendsonlevel_v"}) {
      WriteLayout(shape, {"fol_mount - 1420 300 1536 1240", "rect_fol_friend1 - 1428 330 1528 510",
                          "rect_fol_friend2 - 1428 530 1528 710", "fol_button_energy energy.png 1433 450 1523 490",
                          "fol_button_energy_hl energy_hl.png 1433 450 1523 490",
                          "fol_button_wake energy.png 1433 500 1523 540",
                          "fol_button_wake_hl energy_hl.png 1433 500 1523 540"});
    }
  }

  void WriteImages(const std::vector<std::string>& names) {
    for (const std::string& name : names) Folders.Data.WriteFile(name, TinyPng);
  }

  // A playable level file: four colours, the goal mode and star scores given.
  void WriteLevel(int number, int mode, int complete, int silver, int gold) {
    char name[32];
    std::snprintf(name, sizeof name, "level%03d.lvl", number);
    std::string text = "<Level>\n{\n   SetName=meadow_\n   Mode=" + std::to_string(mode) +
                       "\n   Subset={1, 2, 3, 4}\n   Random={1, 1, 1, 1}\n   FullMoves=10\n   CompleteScore=" +
                       std::to_string(complete) + "\n   SilverScore=" + std::to_string(silver) +
                       "\n   GoldScore=" + std::to_string(gold) + "\n}\n";
    Folders.Data.WriteFile(name, Scrambled(text));
  }

  // Mounts the folders, registers the images and starts a recording screen of that size.
  void Start(int width = DesignScreen, int height = DesignScreen) {
    Folders.Mount();
    TextureManagerInstance.RegisterAllTextures();
    Screen(width, height);
  }

  void Screen(int width, int height) {
    auto renderer = std::make_unique<RecordingRenderer>();
    renderer->Width = width;
    renderer->Height = height;
    Renderer = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
    Graphics.Init();
    Graphics.UpdateScreenSize();
  }

  void LoadPacks(const std::string& text) {
    LevelPacks.ReadLevelPacks(text);
    // Level one is open in every new game.
    if (!LevelPacks.Packs.empty()) LevelPacks.Packs.front().OpenFirstLevel();
  }

  // One frame of the game's update as far as scenes, buttons, effects and sounds go.
  static void Frame(float deltaMs = 20) {
    FrameDeltaMs = deltaMs;
    ProcessPendingScene();
    if (CurrentScene) CurrentScene->Update();
    GUIRegistryInstance.Update();
    FXHostInstance->Update();
    SoundHostInstance.Update(deltaMs);
  }

  static void Frames(int count, float deltaMs = 20) {
    for (int i = 0; i < count; ++i) Frame(deltaMs);
  }

  // Makes the scene current at once, with no switch pending, and lets it appear in one frame.
  static void Show(BaseScene& scene, float frameMs = 20) {
    CurrentScene = nullptr;
    PendingScene = nullptr;
    scene.SwitchTo();
    Frame(frameMs);
  }

  static void Tap(float x, float y) { ClickThroughWindow(x, y); }

  std::vector<std::string> SoundsPlayed() const { return Sounds->PlayedSampleBytes(); }

  MountedFolders Folders;
  RecordingRenderer* Renderer = nullptr;
  SoundHostImpl_Recording* Sounds = nullptr;
};
