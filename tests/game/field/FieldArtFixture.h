#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "game/state/ChipSpriteSets.h"
#include "game/state/GameTextures.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/DefaultFont.h"

// The field fixture with a small set of art on the recording renderer: the chip set "t_" (one
// image per colour, the wildcard "t_a" and the covered chip "t_b", a row-line overlay on colour 1
// of two 20 x 20 frames), cell backgrounds as regions of the 64 x 64 chip atlas "t_atlas.png"
// (f0 to f3 along its top row, fs below f0, each 16 x 16), a 64 x 80 border and its highlight,
// the tutorial's lock, a rock sprite for the static obstacle, and the font file that LoadTestFonts
// loads. Every texture has a name of its own, so a draw tells by its texture what it drew.
class FieldArtFixture : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    Recording = &InstallRecordingRenderer();
    WriteArt();
    WriteMoreData();
    Folders.Mount();
    ASSERT_TRUE(Graphics.Init());
    TextureManagerInstance.RegisterAllTextures();
    TextureManagerInstance.SwitchAtlasSet("_78", "_156");
    RegisterSprites();
    RegisterRock();
    CurrentLevel.SetName = "t_";
    BuildChipSpriteSets();
    LoadMapTextures();
    LoadChipAndObstacleAtlases();
    LoadFieldTextures();
    Recording->ClearLog();
  }

  // Fonts 0 to 3, all DejaVu Sans.
  static void LoadTestFonts() { FontManagerPtr->LoadFonts({TestFont, TestFont, TestFont, TestFont}); }

  // The texture names of the draws so far, a run of draws with one texture written once.
  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> names;
    for (const RecordingRenderer::Draw& draw : Recording->Draws) {
      if (names.empty() || names.back() != draw.TextureName) names.push_back(draw.TextureName);
    }
    return names;
  }

  // The draws made with a texture, in order.
  std::vector<const RecordingRenderer::Draw*> DrawsOf(const std::string& textureName) const {
    std::vector<const RecordingRenderer::Draw*> draws;
    for (const RecordingRenderer::Draw& draw : Recording->Draws) {
      if (draw.TextureName == textureName) draws.push_back(&draw);
    }
    return draws;
  }

  // The centre of a quad drawn as a strip (corners top-left, top-right, bottom-left, bottom-right).
  static Point QuadCentre(const RecordingRenderer::Draw& draw) {
    return {(draw.Vertices[0].x + draw.Vertices[3].x) / 2, (draw.Vertices[0].y + draw.Vertices[3].y) / 2};
  }
  static float QuadWidth(const RecordingRenderer::Draw& draw) { return draw.Vertices[1].x - draw.Vertices[0].x; }
  static std::string NameOf(const Texture* texture) { return texture ? texture->Name : "(none)"; }

  // What a fixture built on this one adds to the data folder before it is mounted.
  virtual void WriteMoreData() {}

  RecordingRenderer* Recording = nullptr;
  MountedFolders Folders;

 private:
  static constexpr const char* TestFont = "DejaVuSans.ttf";

  void AddImage(const std::string& name, int width, int height) {
    std::vector<std::uint8_t> png = EncodePng(width, height, 4, SolidPixels(width, height, {200, 120, 60, 255}));
    Folders.Data.WriteFile(name, std::string(png.begin(), png.end()));
  }

  void WriteArt() {
    for (const char* chip : {"t_1", "t_2", "t_3", "t_4", "t_5", "t_6", "t_a", "t_b", "knota_selected", "knota_idle",
                             "bonus9", "tilelocked", "rock"}) {
      AddImage(std::string(chip) + ".png", 16, 16);
    }
    AddImage("t_1_bonus1.png", 40, 20);
    AddImage("border_8.png", 64, 80);
    AddImage("border_8_hl.png", 64, 80);
    AddImage("t_atlas.png", 64, 64);
    std::string regions;
    const char* backgrounds[] = {"t_f0.png", "t_f1.png", "t_f2.png", "t_f3.png", "t_fs.png"};
    for (int i = 0; i < 5; ++i) {
      int x = i < 4 ? 16 * i : 0;
      int y = i < 4 ? 0 : 16;
      regions += "   <Sprite>\n   {\n      Texture=" + std::string(backgrounds[i]) + "\n      OffsetX=" +
                 std::to_string(x) + "\n      OffsetY=" + std::to_string(y) + "\n      Width=16\n      Height=16\n   }\n";
    }
    Folders.Data.WriteFile("chips.atlas", "<TextureAtlas>\n{\n   Name=t_\n   Texture=t_atlas.png\n" + regions + "}\n");
    Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ chips.atlas }\n");
    Folders.Data.WriteFile(TestFont, DefaultFontBytes());
  }

  static void RegisterSprites() {
    for (const char* chip : {"t_1", "t_2", "t_3", "t_4", "t_5", "t_6", "t_a", "t_b", "knota_selected", "knota_idle",
                             "bonus9", "rock"}) {
      SpriteRegistryInstance.RegisterSprite(
          DescDocument("Name=" + std::string(chip) + "\nTexture=" + std::string(chip) + ".png\n"));
    }
    SpriteRegistryInstance.RegisterSprite(DescDocument("Name=t_1_bonus1\nTexture=t_1_bonus1.png\nSizeX=2\nSizeY=1\n"));
  }

  // The static obstacle with the rock sprite, registered before the fixture's other types.
  static void RegisterRock() {
    ObstacleTypes.DeleteObstacleTypes();
    auto rock = std::make_unique<DescObstacle>();
    rock->Name = "static_a";
    rock->Sprite = SpriteRegistryInstance.FindSprite("rock");
    ObstacleTypes.Register(std::move(rock));
    RegisterCellCodeObstacles();
  }
};
