#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/headless/FakeClock.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/state/SoundCues.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/meta/SceneFrame.h"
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

// The layout "common" of the menus' dialogs on the design square: the panel covers it, the close
// button stands in its top-right corner.
inline const std::vector<TestControl>& CommonDialogControls() {
  static const std::vector<TestControl> controls = {
      {"common_mount", "mount.png", {0, 0, 1536, 1536}},
      {"common_button_close", "close.png", {1400, 0, 1536, 136}},
      {"common_button_close_hl", "close_hl.png", {1400, 0, 1536, 136}},
  };
  return controls;
}

// A list's window from (100, 100) to (1100, 500) with its scroll bar at the right: the track
// from 140 to 460, the knob's centre from 160 to 440, an arrow at each end.
inline std::vector<TestControl> ListWindowControls() {
  return {
      {"rect_header", "", {100, 20, 1100, 80}},
      {"rect_clip", "", {100, 100, 1100, 500}},
      {"scroll_line", "line.png", {1200, 140, 1220, 460}},
      {"scroll_arrow_up", "up.png", {1180, 100, 1240, 140}},
      {"scroll_arrow_up_hl", "up_hl.png", {1180, 100, 1240, 140}},
      {"scroll_arrow_down", "down.png", {1180, 460, 1240, 500}},
      {"scroll_arrow_down_hl", "down_hl.png", {1180, 460, 1240, 500}},
      {"scroll", "", {1190, 140, 1230, 180}},
      {"scroll_hl", "knob.png", {1190, 420, 1230, 460}},
  };
}

inline constexpr const char* ListDialogPictures[] = {"mount.png", "close.png", "close_hl.png", "line.png",    "up.png",
                                                     "up_hl.png", "down.png",  "down_hl.png",  "knob.png"};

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
    InstallSceneMap();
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
    UpdateSceneFrame(FrameMs);
    SoundHostInstance.Update(FrameMs);
    if (draw) Draw();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  void Draw() {
    Renderer->ClearLog();
    DrawSceneFrame();
  }

  void Click(float x, float y) { ClickScene(x, y); }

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

  // Where the last frame drew the texture, which it must have drawn once; empty otherwise.
  Rect PlaceOf(const std::string& texture) const {
    std::vector<RecordingRenderer::Draw> draws = DrawsOf(texture);
    EXPECT_EQ(1u, draws.size()) << texture;
    return draws.size() == 1 ? QuadRect(draws[0]) : Rect{};
  }

  static void ExpectPlace(const Rect& expected, const Rect& place, const char* label) {
    EXPECT_FLOAT_EQ(expected.left, place.left) << label;
    EXPECT_FLOAT_EQ(expected.top, place.top) << label;
    EXPECT_FLOAT_EQ(expected.right, place.right) << label;
    EXPECT_FLOAT_EQ(expected.bottom, place.bottom) << label;
  }

  MountedFolders Folders;
  FakeClock clock;
  RecordingRenderer* Renderer = nullptr;
  SoundHostImpl_Recording* Sound = nullptr;

 private:
  static std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
};
