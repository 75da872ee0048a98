#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "game/GameServices.h"
#include "game/play/HudLayout.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/DefaultFont.h"

// The in-level HUD drawn from a small layout of its own on the recording renderer. The screen is
// 2048 x 1536, so one design unit of a layout is one pixel. Every texture a control names is a
// 64 x 64 image, which needs no padding, so the texture coordinates drawn are those the HUD asks for.
class HudFixture : public testing::Test {
 protected:
  static constexpr int ScreenWidth = 2048;
  static constexpr int ScreenHeight = 1536;
  static constexpr const char* FontFile = "DejaVuSans.ttf";

  // One quad as drawn: its texture, screen rectangle, texture rectangle and colour.
  struct Quad {
    std::string Texture;
    Rect Screen;
    Rect UV;
    Color Tint;
  };

  class LayoutScene : public BaseScene {
   public:
    LayoutScene() { LayoutNames = {"gamescene", "levelgoal"}; }
  };

  struct Control {
    std::string Name;
    Rect Place;
    std::string Texture = {};
  };

  // The layout of the scene's wide-screen form (and an empty goal layout), with an image for every
  // texture it names; the scene reads it.
  void UseLayout(const std::vector<Control>& controls, int width = ScreenWidth, int height = ScreenHeight) {
    std::string text;
    for (const Control& control : controls) {
      text += "<GUIControl>\n{\n   Name = " + control.Name + "\n";
      if (!control.Texture.empty()) {
        text += "   Texture = " + control.Texture + "\n";
        Folders.Data.WriteFile(control.Texture, Image());
      }
      Rect r = control.Place;
      text += "   Rect = " + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
              ", " + std::to_string(r.bottom) + "\n}\n";
    }
    WriteScrambled(width >= height ? "gamescene_h.desc" : "gamescene_v.desc", text);
    WriteScrambled("levelgoal.desc", "");
    Folders.Data.WriteFile(FontFile, DefaultFontBytes());
    Folders.Mount();
    Renderer = &InstallRecordingRenderer(width, height, false);
    ASSERT_TRUE(Graphics.Init());
    TextureManagerInstance.RegisterAllTextures();
    Scene.LoadLayout(false);
    Renderer->ClearLog();
  }

  // Six fonts as the game's list has them, all DejaVu Sans, so that texts draw glyphs; without this
  // the HUD has no font and draws no text.
  static void LoadFonts() { FontManagerPtr->LoadFonts(std::vector<std::string>(6, FontFile)); }

  std::vector<Quad> Quads() const {
    std::vector<Quad> quads;
    for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
      if (draw.Vertices.size() != 4) continue;
      const Vertex& a = draw.Vertices[0];
      const Vertex& d = draw.Vertices[3];
      Color tint{a.color[0] / 255.0f, a.color[1] / 255.0f, a.color[2] / 255.0f, a.color[3] / 255.0f};
      quads.push_back({draw.TextureName, {a.x, a.y, d.x, d.y}, {a.u, a.v, d.u, d.v}, tint});
    }
    return quads;
  }

  // The textures of the quads drawn, in order.
  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> names;
    for (const Quad& quad : Quads()) names.push_back(quad.Texture);
    return names;
  }

  bool Drew(const std::string& texture) const {
    for (const Quad& quad : Quads()) {
      if (quad.Texture == texture) return true;
    }
    return false;
  }

  // The first quad of that texture; a failure when there is none.
  Quad QuadOf(const std::string& texture) const {
    for (const Quad& quad : Quads()) {
      if (quad.Texture == texture) return quad;
    }
    ADD_FAILURE() << "nothing drawn with " << texture;
    return {};
  }

  static void ExpectRect(const Rect& expected, const Rect& drawn, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_NEAR(expected.left, drawn.left, 1e-3f);
    EXPECT_NEAR(expected.top, drawn.top, 1e-3f);
    EXPECT_NEAR(expected.right, drawn.right, 1e-3f);
    EXPECT_NEAR(expected.bottom, drawn.bottom, 1e-3f);
  }

  HudLayout Layout() { return HudLayout(Scene, Reported); }

  MountedFolders Folders;
  RecordingRenderer* Renderer = nullptr;
  LayoutScene Scene;
  std::set<std::string> Reported;

 private:
  static std::string Image() {
    std::vector<std::uint8_t> png = EncodePng(64, 64, 4, SolidPixels(64, 64, {200, 180, 90, 255}));
    return std::string(png.begin(), png.end());
  }

  void WriteScrambled(const std::string& name, std::string text) {
    ScrambleText(text);
    Folders.Data.WriteFile(name, text);
  }
};
