#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/TileSize.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/GameServices.h"
#include "game/state/SettingsFile.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/meta/GameMenuData.h"
#include "tests/support/CurrentSceneGame.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"

// The game's own data (layouts, textures, fonts, texts) over the recording renderer, with a fresh
// per-user folder, and a plain scene standing in for the map beneath the menus' dialogs. Frames
// are run as the game's frame update runs them: hand-over, the current scene, the GUI registry.
class MenuSceneFixture : public testing::Test {
 protected:
  static constexpr float FrameMs = 16;
  // 2040-01-01, past the 32-bit Unix time limit.
  static constexpr std::int64_t Start = 2208988800;

  void SetUp() override { StartGame(1024, 768); }

  void StartGame(int width, int height) {
    Renderer = &InstallRecordingRenderer(width, height);
    ASSERT_TRUE(Graphics.Init());
    Graphics.UpdateScreenSize();
    ChooseTileSize();
    LoadGameMenuData(User.Path());
    Clock.Set(Start);
    GameClock = &Clock;
    InstallSceneMap();
    Map.SwitchTo();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      FrameDeltaMs = FrameMs;
      ProcessPendingScene();
      if (CurrentScene) CurrentScene->Update();
      GUIRegistryInstance.Update();
    }
  }

  // Enough frames for any hand-over of the base timings to complete.
  void Settle() { RunFrames(4); }

  void Draw() {
    Renderer->ClearLog();
    Graphics.BeginFrame();
    CurrentScene->DrawBackground();
    GUIRegistryInstance.DrawFrozen();
    CurrentScene->Draw();
    GUIRegistryInstance.DrawUnfrozen();
    Graphics.EndFrame();
  }

  // The textures of the last drawn frame's draws, in order ("" for untextured ones).
  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> names;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) names.push_back(draw.TextureName);
    return names;
  }

  // Where the texture was first drawn in the last frame; the draw count when it was not.
  long FirstDraw(const std::string& textureName) const {
    std::vector<std::string> names = DrawnTextures();
    return std::find(names.begin(), names.end(), textureName) - names.begin();
  }

  // The screen as a window of that size: the drawing layer, the tile size and the layouts with it.
  void Resize(int width, int height) {
    Renderer->Width = width;
    Renderer->Height = height;
    Graphics.UpdateScreenSize();
    ChooseTileSize();
  }

  // The box around the first draw of the texture in the last frame; empty when it was not drawn.
  Rect DrawnBounds(const std::string& textureName) const {
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.TextureName != textureName || draw.Vertices.empty()) continue;
      Rect box{draw.Vertices[0].x, draw.Vertices[0].y, draw.Vertices[0].x, draw.Vertices[0].y};
      for (const Vertex& v : draw.Vertices) {
        box = {std::min(box.left, v.x), std::min(box.top, v.y), std::max(box.right, v.x), std::max(box.bottom, v.y)};
      }
      return box;
    }
    return {};
  }

  static void Click(const Button* button) {
    ASSERT_NE(button, nullptr);
    ClickThroughWindow(button->CenterX, button->CenterY);
  }

  static std::string TextureName(const Texture* texture) { return texture ? texture->Name : "(none)"; }

  // What "settings.txt" in the per-user folder holds, read as the game reads it.
  std::string SavedSetting(const std::string& key) const {
    std::filesystem::path file = std::filesystem::path(User.Path()) / SettingsFileName;
    if (!std::filesystem::exists(file)) return "(not saved)";
    std::string text = ReadWholeFile(file.string());
    ScrambleText(text);
    std::string value;
    return DescDocument(text).GetString(key, value) ? value : "(absent)";
  }

  TemporaryFolder User;
  RecordingRenderer* Renderer = nullptr;
  FakeClock Clock;
  BaseScene Map;
};
