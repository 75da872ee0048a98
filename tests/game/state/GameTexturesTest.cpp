/*
 * Checks which images the game's texture lists pick and when those images reach or leave the
 * renderer. Textures are looked up by name, with a variant for the tile size, screen size or
 * border width where there is one, and a missing image leaves a null entry. Finding a texture does
 * not always upload it, so tests of unloading bind the images first. Tests that use atlas regions
 * start through StartWithAtlases, the others through Start.
 */
#include "game/state/GameTextures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/TileSize.h"
#include "tests/game/state/AssetFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Lays the regions side by side, 32 x 32 each from the left edge, so the image given to an atlas
// must be 32 pixels wide per region: four regions need 128.
std::string AtlasFile(const std::string& name, const std::string& image, const std::vector<std::string>& regions) {
  std::string text = "<TextureAtlas>\n{\n   Name=" + name + "\n   Texture=" + image + "\n";
  int x = 0;
  for (const std::string& region : regions) {
    text += "   <Sprite>\n   {\n      Texture=" + region + "\n      OffsetX=" + std::to_string(x) +
            "\n      OffsetY=0\n      Width=32\n      Height=32\n   }\n";
    x += 32;
  }
  return text + "}\n";
}

// Shows null entries as "(none)", so a comparison checks the gaps and their positions too.
std::vector<std::string> Names(const std::vector<Texture*>& textures) {
  std::vector<std::string> names;
  for (const Texture* texture : textures) names.push_back(texture ? texture->Name : "(none)");
  return names;
}

// The meadow set's cell backgrounds are regions of its atlas for tile size 78; the obstacles have
// one plain atlas. TileSize is 78 and the border width 8, as before the first tile-size choice.
class GameTexturesTest : public AssetFixture {
 protected:
  void SetUp() override {
    // The list names the plain atlas files, yet for the meadow set only the file with the _78
    // suffix exists, while the obstacles have only the plain one. Switching the atlas set has to
    // manage both. meadow_f3.png stays outside the atlas as an image of its own.
    Folders.Data.WriteFile("textures.atlases", "TextureAtlases = {meadow_.atlas, obstacles.atlas}\n");
    Folders.Data.WriteFile("meadow__78.atlas",
                           AtlasFile("meadow__78", "meadow_atlas_78.png",
                                     {"meadow_f0_78.png", "meadow_f1_78.png", "meadow_f2_78.png", "meadow_fs_78.png"}));
    Folders.Data.WriteFile("obstacles.atlas", AtlasFile("obstacles", "obstacles_atlas.png", {"static_a_1.png"}));
    AddImage("meadow_atlas_78.png", 128, 32);
    AddImage("obstacles_atlas.png", 32, 32);
    for (const char* image : {"meadow_f3.png", "cavern_f0.png", "cavern_f1.png", "cavern_f2.png", "cavern_f3.png",
                              "cavern_fs.png", "border.png", "border_8.png", "border_8_hl.png", "tilelocked.png",
                              "avatar.png", "map_clouds.jpg", "map_clouds_156.jpg", "back0.jpg", "back1.jpg",
                              "back2.jpg", "back3.jpg", "back3_156.jpg", "back4.jpg", "back5.jpg", "back6.jpg",
                              "back7.jpg", "booster3.png", "booster3_hl.png", "button_ask_energy.png",
                              "button_send_energy_gray.png", "ingame0.png", "ingame0_hl.png", "ingame11.png",
                              "ingame5.png"}) {
      AddImage(image);
    }
  }

  RecordingRenderer& StartWithAtlases() {
    RecordingRenderer& recording = Start();
    // Picks the atlases for the current tile size, so it must come before the field textures are
    // looked up.
    TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
    return recording;
  }
};

TEST_F(GameTexturesTest, FieldTexturesTakeTheTileSizeVariantElseThePlainFile) {
  StartWithAtlases();
  struct Case {
    const char* setName;
    std::vector<std::string> textures;
  };
  // The order is f0 to f3, then fs. The list keeps five entries even when nothing is found, so a
  // position means the same background for every set.
  const Case cases[] = {
      {"meadow_", {"meadow_f0_78.png", "meadow_f1_78.png", "meadow_f2_78.png", "meadow_f3.png", "meadow_fs_78.png"}},
      {"cavern_", {"cavern_f0.png", "cavern_f1.png", "cavern_f2.png", "cavern_f3.png", "cavern_fs.png"}},
      {"ruins_", {"(none)", "(none)", "(none)", "(none)", "(none)"}},
  };
  for (const Case& c : cases) {
    CurrentLevel.SetName = c.setName;
    LoadFieldTextures();
    EXPECT_EQ(Names(GameTextures.FieldTextures), c.textures) << c.setName;
  }
}

TEST_F(GameTexturesTest, LevelTexturesUploadTheAtlasesOfTheSetAndOfTheObstacles) {
  RecordingRenderer& recording = StartWithAtlases();
  CurrentLevel.SetName = "meadow_";
  LoadLevelTextures(7);
  EXPECT_EQ(NameOf(GameTextures.ChipAtlasTexture), "meadow_atlas_78.png");
  EXPECT_EQ(NameOf(GameTextures.ObstacleAtlasTexture), "obstacles_atlas.png");
  EXPECT_TRUE(IsUploaded("meadow_atlas_78.png"));
  EXPECT_TRUE(IsUploaded("obstacles_atlas.png"));
  // Only the two atlases are uploaded by loading a level; the boosters found by the same call are
  // not.
  EXPECT_EQ(recording.Created.size(), 2u);
  // The second of four regions across a 128-pixel atlas.
  const Texture& cell = *GameTextures.FieldTextures[1];
  // The region starts at pixel 32 of 128 and is 32 wide, so both its offset and its scale are
  // 0.25.
  EXPECT_FLOAT_EQ(cell.UOffset, 0.25f);
  EXPECT_FLOAT_EQ(cell.UScale, 0.25f);
  // Level numbers count from 1, the index from 0.
  EXPECT_EQ(GameTextures.LevelIndex, 6);
  // One entry per booster number, null where there is no image, so booster 3 stays at position 3.
  ASSERT_EQ(GameTextures.BoosterTextures.size(), 17u);
  ASSERT_EQ(GameTextures.BoosterHighlightTextures.size(), 17u);
  EXPECT_EQ(NameOf(GameTextures.BoosterTextures[3]), "booster3.png");
  EXPECT_EQ(NameOf(GameTextures.BoosterHighlightTextures[3]), "booster3_hl.png");
  EXPECT_EQ(GameTextures.BoosterTextures[4], nullptr);
}

TEST_F(GameTexturesTest, ASetWithoutAnAtlasLeavesNoAtlasFromTheLevelBefore) {
  StartWithAtlases();
  CurrentLevel.SetName = "meadow_";
  LoadLevelTextures(1);
  CurrentLevel.SetName = "cavern_";
  // The cavern backgrounds are single images, so there is no atlas to take from them; the meadow
  // atlas must not stay behind as the chip atlas.
  LoadChipAndObstacleAtlases();
  EXPECT_EQ(GameTextures.ChipAtlasTexture, nullptr);
  EXPECT_EQ(NameOf(GameTextures.ObstacleAtlasTexture), "obstacles_atlas.png");
}

TEST_F(GameTexturesTest, UnloadingALevelFreesItsBoostersAndEnergyButtonsAndForgetsItsAtlases) {
  StartWithAtlases();
  CurrentLevel.SetName = "meadow_";
  // The backgrounds and energy buttons come from this call and the boosters from the next, so both
  // are needed before the unload.
  LoadMapTextures();
  LoadLevelTextures(2);
  for (const char* image :
       {"booster3.png", "booster3_hl.png", "button_ask_energy.png", "ingame0.png", "back0.jpg", "back2.jpg"}) {
    Graphics.BindTexture(TextureNamed(image));
  }
  UnloadLevelTextures();
  EXPECT_FALSE(IsUploaded("back2.jpg")) << "no level is shown while its textures change";
  EXPECT_TRUE(IsUploaded("back0.jpg")) << "the menus' background stays";
  EXPECT_TRUE(GameTextures.FieldTextures.empty());
  EXPECT_TRUE(GameTextures.BoosterTextures.empty());
  EXPECT_TRUE(GameTextures.BoosterHighlightTextures.empty());
  EXPECT_EQ(GameTextures.ChipAtlasTexture, nullptr);
  EXPECT_EQ(GameTextures.ObstacleAtlasTexture, nullptr);
  EXPECT_FALSE(IsUploaded("booster3.png"));
  EXPECT_FALSE(IsUploaded("booster3_hl.png"));
  EXPECT_FALSE(IsUploaded("button_ask_energy.png"));
  // The pointer survives although the image has left the renderer, so the button can be bound
  // again without another LoadMapTextures.
  EXPECT_EQ(NameOf(GameTextures.EnergyButtons[0]), "button_ask_energy.png") << "the buttons stay known";
  EXPECT_TRUE(IsUploaded("meadow_atlas_78.png")) << "atlases are forgotten, not freed";
  EXPECT_TRUE(IsUploaded("ingame0.png"));
  // UnloadLevelTextures leaves the action images alone; this call is the one that frees them.
  UnloadBoosterAndActionTextures();
  EXPECT_FALSE(IsUploaded("ingame0.png"));
}

TEST_F(GameTexturesTest, BoosterAndActionUnloadKeepsTheLists) {
  Start();
  LoadBoosterTextures();
  Graphics.BindTexture(TextureNamed("booster3.png"));
  Graphics.BindTexture(TextureNamed("ingame5.png"));
  // Unlike UnloadLevelTextures, this frees the images but keeps the list entries. It also frees
  // ingame5.png, which the test bound without loading any action textures.
  UnloadBoosterAndActionTextures();
  EXPECT_FALSE(IsUploaded("booster3.png"));
  EXPECT_FALSE(IsUploaded("ingame5.png"));
  EXPECT_EQ(GameTextures.BoosterTextures.size(), 17u);
}

// The pictures that cover the screen come plain on a screen of 1024 x 768 and large on 1920 x 1080;
// when the screen mode changes, those replaced leave the renderer.
TEST_F(GameTexturesTest, MapTexturesTakeTheVariantsOfTheScreenSize) {
  RecordingRenderer& recording = Start();
  LoadMapTextures();
  // Nine backgrounds are looked up, and the last is null because the fixture has no image for it.
  EXPECT_EQ(Names(GameTextures.Backgrounds),
            (std::vector<std::string>{"back0.jpg", "back1.jpg", "back2.jpg", "back3.jpg", "back4.jpg", "back5.jpg",
                                      "back6.jpg", "back7.jpg", "(none)"}));
  EXPECT_EQ(NameOf(GameTextures.MapClouds), "map_clouds.jpg");
  for (const char* shown : {"back0.jpg", "back3.jpg", "map_clouds.jpg"}) Graphics.BindTexture(TextureNamed(shown));
  recording.Width = 1920;
  recording.Height = 1080;
  // The new size has to reach Graphics before the pictures are chosen, as changing the renderer's
  // numbers alone does not pass it on.
  Graphics.UpdateScreenSize();
  ChooseScreenPictures();
  // The plain picture was bound above and is now replaced by its _156 variant, so keeping it
  // uploaded would hold memory for a picture no longer in the list.
  EXPECT_FALSE(IsUploaded("back3.jpg"));
  EXPECT_FALSE(IsUploaded("map_clouds.jpg"));
  EXPECT_TRUE(IsUploaded("back0.jpg")) << "a picture with one variant only stays";
  EXPECT_EQ(Names(GameTextures.Backgrounds),
            (std::vector<std::string>{"back0.jpg", "back1.jpg", "back2.jpg", "back3_156.jpg", "back4.jpg", "back5.jpg",
                                      "back6.jpg", "back7.jpg", "(none)"}));
  EXPECT_EQ(NameOf(GameTextures.MapClouds), "map_clouds_156.jpg");
  EXPECT_EQ(NameOf(GameTextures.TileLocked), "tilelocked.png");
  EXPECT_EQ(NameOf(GameTextures.Avatar), "avatar.png");
  std::vector<Texture*> buttons(GameTextures.EnergyButtons.begin(), GameTextures.EnergyButtons.end());
  EXPECT_EQ(Names(buttons), (std::vector<std::string>{"button_ask_energy.png", "(none)", "(none)", "(none)", "(none)",
                                                      "button_send_energy_gray.png"}));
}

TEST_F(GameTexturesTest, TheBorderOfTheBorderWidthIsUploadedOnce) {
  struct Case {
    float borderWidth;
    std::string border;
    std::string highlight;
    std::size_t uploads;
  };
  // Neither 16 nor 5 has a border file of its own here, yet only 5 takes the plain border.png; 16
  // gets nothing. The plain border has no highlight image, hence one upload instead of two.
  const Case cases[] = {
      {8, "border_8.png", "border_8_hl.png", 2},
      {16, "(none)", "(none)", 0},
      {5, "border.png", "(none)", 1},
  };
  for (const Case& c : cases) {
    // Clears the border textures of the case before and gives each case a new count of uploads.
    ResetAllGlobals();
    RecordingRenderer& recording = Start();
    TileBorderWidth = c.borderWidth;
    LoadMapTextures();
    // The second load must find the border already uploaded, so the counts are those of a single
    // load.
    LoadMapTextures();
    EXPECT_EQ(NameOf(GameTextures.Border), c.border) << c.borderWidth;
    EXPECT_EQ(NameOf(GameTextures.BorderHighlight), c.highlight) << c.borderWidth;
    EXPECT_EQ(recording.Created.size(), c.uploads) << c.borderWidth;
  }
}

TEST_F(GameTexturesTest, ActionTexturesByActionAndGravityVariant) {
  Start();
  struct Case {
    int action;
    int variant;
    std::string normal;
    std::string highlight;
  };
  // The variant matters for action 1 only: variant 1 adds its digit to give ingame11.png, and
  // variant 0 finds no image. Actions 0 and 5 give the same file name whatever the variant.
  const Case cases[] = {
      {0, 0, "ingame0.png", "ingame0_hl.png"},
      {0, 1, "ingame0.png", "ingame0_hl.png"},
      {1, 1, "ingame11.png", "(none)"},
      {1, 0, "(none)", "(none)"},
      {5, 3, "ingame5.png", "(none)"},
  };
  for (const Case& c : cases) {
    ActionTextures textures = LoadInGameActionTextures(c.action, c.variant);
    EXPECT_EQ(NameOf(textures.Normal), c.normal) << c.action << "/" << c.variant;
    EXPECT_EQ(NameOf(textures.Highlight), c.highlight) << c.action << "/" << c.variant;
  }
}

TEST_F(GameTexturesTest, ASetNameWithFolderPartsFindsNothingOutsideTheIndex) {
  TemporaryFolder outside;
  // Real images in a folder outside the data, so that a null result cannot come from missing or
  // broken files.
  std::vector<std::uint8_t> png = EncodePng(8, 8, 4, SolidPixels(8, 8, {1, 2, 3, 255}));
  for (const char* name : {"meadow_f0.png", "meadow_f1.png", "meadow_fs.png"}) {
    outside.WriteFile(name, std::string(png.begin(), png.end()));
  }
  RecordingRenderer& recording = StartWithAtlases();
  // From the data folder this path does lead to the images, so opening the set name as a path
  // would find them. The lookup goes by indexed names instead and gives five null entries.
  std::string relative = std::filesystem::relative(outside.Path(), Folders.Data.Path()).string();
  CurrentLevel.SetName = relative + "/meadow_";
  LoadLevelTextures(1);
  EXPECT_EQ(Names(GameTextures.FieldTextures),
            (std::vector<std::string>{"(none)", "(none)", "(none)", "(none)", "(none)"}));
  EXPECT_EQ(GameTextures.ChipAtlasTexture, nullptr);
  EXPECT_EQ(recording.Created.size(), 1u) << "only the obstacle atlas";
}

}  // namespace
