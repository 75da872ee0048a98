#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/fx/FXHost.h"
#include "engine/graphics/TileSize.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/play/FieldPresentation.h"
#include "game/state/GameTextures.h"
#include "game/state/SettingsFile.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/CurrentSceneGame.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

// Levels of the default data the scenes' tests play: 1 a score level of 12 moves to 8000 points
// (stars at 8000, 20000 and 32000) with a tutorial over the cells (6, 2), (6, 3), (6, 4) first;
// 5 a timed score level of 60 s with shuffle and skip level.
constexpr int MovesLevel = 1;
constexpr int TimedLevel = 5;

// The in-level scene over the game's own assembled data, on the recording renderer and the
// recording sound back end, with a fresh per-user folder: what start-up loads for a level (the
// tuning, the packs and the progress, the obstacles, the textures and sprites, the effects), then
// a level opened as the booster selection opens it. Frames run as the frame update runs them.
class GameSceneFixture : public testing::Test {
 protected:
  void SetUp() override { Load(1024, 768); }

  // Everything back to a first start, for the next case of a table: the globals and the saves.
  void Restart(int width = 1024, int height = 768) {
    ResetAllGlobals();
    for (const auto& entry : std::filesystem::directory_iterator(User.Path())) std::filesystem::remove_all(entry.path());
    Load(width, height);
  }

  void Load(int width, int height) {
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
    Renderer = &InstallRecordingRenderer(width, height);
    ASSERT_TRUE(Graphics.Init());
    TextureManagerInstance.RegisterAllTextures();
    ChooseTileSize();
    LevelPacks.LoadLevelPacks("levelpacks.desc");
    GameplaySettings.Load("gameplay.desc");
    LoadSettings();
    TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
    for (const std::string& sprites : ListIn("sprites.preload", "PreloadedSprites")) {
      SpriteRegistryInstance.LoadSprites(sprites);
    }
    SpriteRegistryInstance.ResolveTextures(TileSizeSuffix());
    ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
    LoadMapTextures();
    InstallGameServices();
    auto sound = std::make_unique<SoundHostImpl_Recording>();
    Sound = sound.get();
    SoundHostInstance.Init(std::move(sound));
  }

  // The level loaded with its textures, then the in-level scene opened; its first update done.
  void StartLevel(int number, const std::vector<int>& boosters = {}) {
    CurrentLevelId = {number, 0};
    ASSERT_TRUE(CurrentLevel.LoadLevel(LevelFileName(number)));
    CurrentLevel.Session.Boosters = boosters;
    UnloadLevelTextures();
    LoadLevelTextures(number);
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
    Frame();
  }

  // One frame update as the game runs it: the hand-over, the scene, the GUI and the effects.
  static void Frame(float deltaMs = 16.0f) {
    FrameDeltaMs = deltaMs;
    ProcessPendingScene();
    if (CurrentScene) CurrentScene->Update();
    GUIRegistryInstance.Update();
    FXHostInstance->Update();
  }

  static void Frames(float totalMs, float deltaMs = 16.0f) {
    for (float done = 0; done < totalMs; done += deltaMs) Frame(deltaMs);
  }

  // Frames until the field is in the state, at most for the time given.
  static bool RunUntil(FieldState state, float mostMs = 20000.0f) {
    for (float done = 0; done < mostMs; done += 16.0f) {
      if (CurrentField && CurrentField->State == state) return true;
      Frame();
    }
    return CurrentField && CurrentField->State == state;
  }

  // The frame draw's scene passes.
  static void Draw() {
    Graphics.BeginFrame();
    CurrentScene->DrawBackground();
    GUIRegistryInstance.DrawFrozen();
    CurrentScene->Draw();
    GUIRegistryInstance.DrawUnfrozen();
    Graphics.EndFrame();
  }

  static Field& field() { return *CurrentField; }
  static Point Centre(Cell cell) { return CurrentField->At(cell).Position; }

  // A press on the first cell, a drag over the others and the release, through the scene.
  static void Drag(const std::vector<Cell>& cells) {
    Point first = Centre(cells.front());
    GameSceneInstance.OnTouchDown(first.x, first.y);
    for (std::size_t i = 1; i < cells.size(); ++i) GameSceneInstance.OnTouchMove(Centre(cells[i]).x, Centre(cells[i]).y);
    Point last = Centre(cells.back());
    GameSceneInstance.OnTouchUp(last.x, last.y);
  }

  static void Click(const Button& button) {
    GameSceneInstance.OnTouchDown(button.CenterX, button.CenterY);
    GameSceneInstance.OnTouchUp(button.CenterX, button.CenterY);
  }

  // The same through the window, to whichever scene is current: a dialog over the level say.
  static void ClickCurrent(const Button& button) { ClickThroughWindow(button.CenterX, button.CenterY); }

  bool Saved(const std::string& name) const {
    std::string text;
    return FileSystemInstance.ReadTextFile(name, text, true) && !text.empty();
  }

  static std::vector<std::string> ListIn(const std::string& fileName, const std::string& key) {
    std::string text;
    std::vector<std::string> names;
    if (FileSystemInstance.ReadTextFile(fileName, text, true)) DescDocument(text).GetStringList(key, names);
    return names;
  }

  TemporaryFolder User;
  RecordingRenderer* Renderer = nullptr;
  SoundHostImpl_Recording* Sound = nullptr;
};
