#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/TileSize.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/GameServices.h"
#include "tests/meta/GameMenuData.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/TemporaryFolder.h"

// The game's own data in a real window on the OpenGL renderer, for pictures of the menu scenes
// at the screen shapes the layouts are made for. A plain scene stands in for the map beneath the
// dialogs. Pictures go to the test's build folder.
// The map's first background, which is all the stand-in for the map draws.
class MapStandIn : public BaseScene {
 public:
  void DrawBackground() override {
    if (GameTextures.Backgrounds.empty()) return;
    Graphics.BindTexture(GameTextures.Backgrounds.front());
    Graphics.DrawFullScreen();
  }
};

class SceneWindowTest : public GLWindowTest {
 protected:
  static constexpr float FrameMs = 16;
  static constexpr std::int64_t Start = 2208988800;

  struct ScreenShape {
    int Width;
    int Height;
    const char* Name;
  };
  static constexpr ScreenShape Shapes[] = {{1280, 720, "1280x720"}, {1024, 768, "1024x768"}, {768, 1024, "768x1024"}};

  void SetUp() override {
    GLWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    LoadGameMenuData(User.Path());
    Clock.Set(Start);
    GameClock = &Clock;
    InstallSceneMap();
  }

  void TearDown() override {
    LeaveCurrentScene();
    GUIRegistryInstance.DeleteAll();
    GLWindowTest::TearDown();
  }

  // The window's client area at that size, and the game's screen, tile size and layouts with it.
  void Resize(const ScreenShape& shape) {
    ResizeClient(shape.Width, shape.Height);
    GameWindow->ClientWidth = shape.Width;
    GameWindow->ClientHeight = shape.Height;
    Graphics.UpdateScreenSize();
    ChooseTileSize();
  }

  // Closes the scene shown and the one beneath, as a hand-over would, so that none keeps buttons.
  static void LeaveCurrentScene() {
    if (CurrentScene && CurrentScene->UnderlyingScene) CurrentScene->UnderlyingScene->Close(false);
    if (CurrentScene) CurrentScene->Close(false);
    CurrentScene = PendingScene = nullptr;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      FrameDeltaMs = FrameMs;
      ProcessPendingScene();
      if (CurrentScene) CurrentScene->Update();
      GUIRegistryInstance.Update();
    }
  }

  // Draws the current scene as the frame draw does, reads it back and keeps it as name.png.
  void Keep(const std::string& name) {
    Graphics.BeginFrame();
    CurrentScene->DrawBackground();
    GUIRegistryInstance.DrawFrozen();
    CurrentScene->Draw();
    GUIRegistryInstance.DrawUnfrozen();
    Graphics.EndFrame();
    GL->ReadFrame(Frame);
    Width = GL->GetWidth();
    Height = GL->GetHeight();
    std::string file = std::string(GLOWSTONETREK_TEST_ARTEFACT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(WriteBytesToFile(file, EncodePng(Width, Height, 4, Frame))) << file;
  }

  // Pixels of the last frame in the box that differ from black.
  int LitPixels(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
        if (Frame[at] + Frame[at + 1] + Frame[at + 2] > 60) ++count;
      }
    }
    return count;
  }

  TemporaryFolder User;
  FakeClock Clock;
  MapStandIn Map;
  std::vector<std::uint8_t> Frame;
  int Width = 0;
  int Height = 0;
};
