#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/headless/FakeClock.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/state/SoundCues.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

// One control of a layout file written by a test: rectangles are in design units, which a
// 1536-pixel square screen shows one to one.
struct TestControl {
  std::string Name;
  std::string Texture;
  Rect Place;
};

// The menus' scenes as the game runs them, headless: a data folder the test fills with layouts,
// pictures and string tables, the recording renderer on a 1536 by 1536 screen, a recording sound
// back end in which every cue's file holds its own name, a fake clock, and frames of a fixed delta.
class MetaSceneTest : public testing::Test {
 protected:
  static constexpr int ScreenSide = 1536;
  static constexpr float FrameMs = 10;
  static constexpr std::int64_t Now = 2208988800;

  MetaSceneTest() {
    clock.Set(Now);
    GameClock = &clock;
    for (std::string_view name : SoundCues) {
      if (!name.empty()) Folders.Data.WriteFile(std::string(name), std::string(name));
    }
  }

  // Mounts the folders, starts the renderer and the sound, registers every picture; the
  // renderer's log starts here.
  void Start(int width = ScreenSide, int height = ScreenSide) {
    InstallRecordingRenderer(width, height);
    Renderer = static_cast<RecordingRenderer*>(Graphics.Renderer.get());
    Folders.Mount();
    ASSERT_TRUE(Graphics.Init());
    TextureManagerInstance.RegisterAllTextures();
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    Sound = backEnd.get();
    SoundHostInstance.Init(std::move(backEnd));
    Renderer->ClearLog();
  }

  // A layout file, stored scrambled as the game reads layouts.
  void WriteLayout(const std::string& name, const std::vector<TestControl>& controls) {
    std::string text;
    for (const TestControl& control : controls) {
      text += "<GUIControl>\n{\n   Name = " + control.Name + "\n";
      if (!control.Texture.empty()) text += "   Texture = " + control.Texture + "\n";
      text += "   Rect = " + Number(control.Place.left) + ", " + Number(control.Place.top) + ", " +
              Number(control.Place.right) + ", " + Number(control.Place.bottom) + "\n}\n";
    }
    Folders.Data.WriteFile(name + ".desc", Scrambled(text));
  }

  // Eight pixels wide and high by default: the smallest texture, so its picture fills it.
  void AddImage(const std::string& name, int width = 8, int height = 8) {
    std::vector<std::uint8_t> png = EncodePng(width, height, 4, SolidPixels(width, height, {200, 180, 120, 255}));
    Folders.Data.WriteFile(name, std::string(png.begin(), png.end()));
  }

  // A file of the repository's data sources or of the built runtime data, copied into the test's.
  void CopySourceData(const std::string& name) const {
    std::filesystem::copy_file(std::filesystem::path(GLOWSTONETREK_SOURCE_DATA_DIR) / name,
                               std::filesystem::path(Folders.Data.Path()) / name);
  }
  void CopyRuntimeData(const std::string& name) const {
    std::filesystem::copy_file(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR) / name,
                               std::filesystem::path(Folders.Data.Path()) / name);
  }

  // One frame as the game runs it: the hand-over, the scene, the GUI elements, the effects and the
  // sound advance by FrameMs; then, when asked, the draw passes, each frame's draws kept alone.
  void Frame(bool draw = false) {
    FrameTimeMs = static_cast<int>(FrameMs);
    FrameDeltaMs = FrameMs;
    ProcessPendingScene();
    if (CurrentScene) CurrentScene->Update();
    GUIRegistryInstance.Update();
    FXHostInstance->Update();
    SoundHostInstance.Update(FrameMs);
    if (draw) Draw();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  void Draw() {
    Renderer->ClearLog();
    Graphics.BeginFrame();
    if (CurrentScene) CurrentScene->DrawBackground();
    GUIRegistryInstance.DrawFrozen();
    if (CurrentScene) CurrentScene->Draw();
    GUIRegistryInstance.DrawUnfrozen();
    FXHostInstance->DrawLayer(TopEffectLayer);
    Graphics.EndFrame();
  }

  void Click(float x, float y) {
    CurrentScene->OnTouchDown(x, y);
    CurrentScene->OnTouchUp(x, y);
  }

  // The draws of the last frame with that texture, in order.
  std::vector<RecordingRenderer::Draw> DrawsOf(const std::string& texture) const {
    std::vector<RecordingRenderer::Draw> draws;
    std::copy_if(Renderer->Draws.begin(), Renderer->Draws.end(), std::back_inserter(draws),
                 [&texture](const RecordingRenderer::Draw& draw) { return draw.TextureName == texture; });
    return draws;
  }

  // The screen rectangle a quad covers, from its first and last corner.
  static Rect QuadRect(const RecordingRenderer::Draw& draw) {
    return {draw.Vertices.front().x, draw.Vertices.front().y, draw.Vertices.back().x, draw.Vertices.back().y};
  }

  MountedFolders Folders;
  FakeClock clock;
  RecordingRenderer* Renderer = nullptr;
  SoundHostImpl_Recording* Sound = nullptr;

 private:
  static constexpr int TopEffectLayer = 5;

  static std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
};
