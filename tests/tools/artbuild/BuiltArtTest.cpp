#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/TextureManager.h"
#include "engine/graphics/TileSize.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "engine/text/StringUtilities.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"
#include "tests/tools/artbuild/ObstacleSpriteNames.h"

// The art as the build wrote it into the runtime data folder, read through the engine's own readers.

namespace {

const std::vector<std::string> ChipSets = {"meadow_", "cavern_"};
const std::vector<std::string> Colours = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

std::vector<std::string> AllSizeSuffixes() {
  std::vector<std::string> suffixes;
  for (const SizeSuffix& suffix : TileSizeSuffixes()) suffixes.push_back(suffix.Text);
  suffixes.push_back("");
  return suffixes;
}

// Every sprite the game asks for by name: the chip sets with their overlays, the wildcard's own,
// the tutorial's, the bird, and the obstacles of "obstacles.desc".
std::vector<std::string> SpritesTheGameAsksFor() {
  std::vector<std::string> names = {"knota_selected", "knota_idle", "bonus9", "tutorial_cursor",
                                    "tutorial_button1_cursor", "tutorial_button2_cursor", "tutorial_arrow",
                                    "flying_bird"};
  for (const std::string& set : ChipSets) {
    std::vector<std::string> chips = Colours;
    chips.push_back("a");
    for (const std::string& chip : chips) {
      names.push_back(set + chip);
      for (int kind = 1; kind <= 8; ++kind) names.push_back(set + chip + "_bonus" + std::to_string(kind));
    }
    names.push_back(set + "b");
  }
  std::vector<std::string> obstacles =
      ObstacleSpriteNames(ReadWholeFile(std::filesystem::path(GLOWSTONETREK_SOURCE_DATA_DIR) / "obstacles.desc"));
  names.insert(names.end(), obstacles.begin(), obstacles.end());
  return names;
}

std::vector<std::string> TexturesTheGameAsksFor() {
  std::vector<std::string> names = {"tilelocked.png", "lightning.png", "lightning2.png", "particle_dot.png",
                                    "particle_spark.png", "particle_star.png", "particle_flare.png",
                                    "particle_smoke.png"};
  for (const char* border : {"_4", "_8", "_16", ""}) {
    names.push_back(std::string("border") + border + ".png");
    names.push_back(std::string("border") + border + "_hl.png");
  }
  for (const std::string& set : ChipSets) {
    for (const char* cell : {"f0", "f1", "f2", "f3", "fs"}) names.push_back(set + cell + ".png");
  }
  return names;
}

class BuiltArt : public testing::Test {
 protected:
  void SetUp() override {
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
    Renderer = &InstallRecordingRenderer();
    TextureManagerInstance.RegisterAllTextures();
  }

  std::vector<std::string> ListOf(const std::string& file, const std::string& key) const {
    std::string text;
    EXPECT_TRUE(FileSystemInstance.ReadTextFile(file, text, file != "textures.atlases")) << file;
    BlankControlChars(text);
    std::vector<std::string> names;
    DescDocument(text).GetStringList(key, names);
    return names;
  }

  void LoadSprites() {
    for (const std::string& file : ListOf("sprites.preload", "PreloadedSprites")) {
      SpriteRegistryInstance.LoadSprites(file);
    }
  }

  // Uploads the texture through the recording renderer: true when its image decoded.
  bool Uploads(Texture* texture) {
    Graphics.BindTexture(texture);
    return texture->BoundRendererId() != Texture::NotUploaded && texture->ImageWidth > 0 && texture->ImageHeight > 0;
  }

  TemporaryFolder User;
  RecordingRenderer* Renderer = nullptr;
};

}  // namespace

TEST_F(BuiltArt, EveryAtlasOfEverySizeHasItsOwnFileImageAndRegions) {
  std::vector<std::string> atlases = ListOf("textures.atlases", "TextureAtlases");
  EXPECT_EQ(atlases, (std::vector<std::string>{"cavern_.atlas", "meadow_.atlas", "obstacles.atlas"}));
  for (const std::string& suffix : AllSizeSuffixes()) {
    TextureManagerInstance.SwitchAtlasSet(suffix, DefaultSizeSuffix());
    for (const std::string& listed : atlases) {
      std::string stem = listed.substr(0, listed.size() - std::string(".atlas").size());
      TextureAtlas* atlas = TextureManagerInstance.FindAtlas(stem + suffix);
      ASSERT_NE(atlas, nullptr) << stem + suffix << ": the size has an atlas of its own";
      ASSERT_NE(atlas->ImageTexture, nullptr) << atlas->TextureName;
      EXPECT_GE(atlas->Regions.size(), 10u) << atlas->Name;
      for (const AtlasRegion& region : atlas->Regions) {
        Texture* texture = TextureManagerInstance.FindTexture(region.TextureName);
        ASSERT_NE(texture, nullptr) << region.TextureName;
        EXPECT_EQ(texture->Atlas, atlas) << region.TextureName;
        ASSERT_TRUE(Uploads(texture)) << atlas->Name << " " << region.TextureName;
        EXPECT_LE(region.OffsetX + region.Width, atlas->ImageTexture->ImageWidth) << region.TextureName;
        EXPECT_LE(region.OffsetY + region.Height, atlas->ImageTexture->ImageHeight) << region.TextureName;
      }
    }
  }
}

TEST_F(BuiltArt, EverySpriteTheGameAsksForHasItsTextureAtEverySize) {
  LoadSprites();
  for (const std::string& suffix : AllSizeSuffixes()) {
    TextureManagerInstance.SwitchAtlasSet(suffix, DefaultSizeSuffix());
    SpriteRegistryInstance.ResolveTextures(suffix);
    for (const std::string& name : SpritesTheGameAsksFor()) {
      Sprite* sprite = SpriteRegistryInstance.FindSprite(name);
      ASSERT_NE(sprite, nullptr) << name;
      ASSERT_NE(sprite->SpriteTexture, nullptr) << name << " at " << suffix;
      if (!sprite->SpriteTexture->Atlas && suffix != "" && name != "tutorial_arrow") {
        EXPECT_NE(sprite->SpriteTexture->Name.find(suffix + "."), std::string::npos)
            << name << ": drawn for the size, not scaled from another";
      }
      EXPECT_TRUE(Uploads(sprite->SpriteTexture)) << name << " at " << suffix;
    }
  }
}

TEST_F(BuiltArt, EveryTextureTheGameAsksForDecodes) {
  TextureManagerInstance.SwitchAtlasSet("_78", DefaultSizeSuffix());
  for (const std::string& name : TexturesTheGameAsksFor()) {
    Texture* texture = TextureManagerInstance.FindTexture(name);
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_TRUE(Uploads(texture)) << name;
  }
  EXPECT_EQ(ListOf("textures.preload", "PreloadedTextures"), (std::vector<std::string>{"tilelocked.png"}));
}
