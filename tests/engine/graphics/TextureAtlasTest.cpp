/*
 * Checks how atlas files are found, read and replaced, and how a region of an atlas is drawn in
 * place of a separate image. The fixture tests write a list file and its atlases into mounted
 * folders, start a recording renderer, switch to an atlas set, and then look at the texture
 * records and at what was uploaded. A record that lies in an atlas points to it through Atlas and
 * holds the offset and scale that map its own 0 to 1 coordinates into the atlas texture. The last
 * two tests build an atlas by hand to try sizes no real image has.
 */
#include "engine/graphics/TextureAtlas.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/TileSize.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"

namespace {

// The regions are placed inside the atlas block, so pass the joined results of Region, or an empty
// string for none.
std::string AtlasFile(const std::string& name, const std::string& image, const std::string& regions) {
  return "<TextureAtlas>\n{\n   Name=" + name + "\n   Texture=" + image + "\n" + regions + "}\n";
}

std::string Region(const std::string& texture, int x, int y, int width, int height) {
  return "   <Sprite>\n   {\n      Texture=" + texture + "\n      OffsetX=" + std::to_string(x) +
         "\n      OffsetY=" + std::to_string(y) + "\n      Width=" + std::to_string(width) +
         "\n      Height=" + std::to_string(height) + "\n   }\n";
}

class TextureAtlasTest : public testing::Test {
 protected:
  // Both sides of this image are padded on upload, 100 to 128 and 50 to 64, so coordinates that
  // ignore the padding come out wrong.
  void SetUp() override {
    auto png = EncodePng(100, 50, 4, SolidPixels(100, 50, {1, 2, 3, 255}));
    Folders.Data.WriteFile("chips.png", std::string(png.begin(), png.end()));
  }

  // Call it once the files are written, and before any atlas set is switched to.
  RecordingRenderer& Start() { return StartRecordingTextures(Folders); }

  // Gives "(none)" both for a texture without a record and for a record outside any atlas, so a
  // failed check prints a name instead of following a null pointer.
  std::string AtlasNameOf(const std::string& texture) {
    Texture* found = TextureManagerInstance.FindTexture(texture);
    return found && found->Atlas ? found->Atlas->Name : "(none)";
  }

  MountedFolders Folders;
};

TEST_F(TextureAtlasTest, RegionsDrawFromTheirPlaceInThePaddedAtlasImage) {
  // The list names chips.atlas, but only a file with a size suffix exists, so it must be found
  // through the suffixes.
  Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ chips.atlas }\n");
  Folders.Data.WriteFile("chips_78.atlas",
                         AtlasFile("chips_78", "chips.png",
                                   Region("red.png", 0, 0, 50, 25) + Region("blue.png", 50, 25, 50, 25) +
                                       Region("red.png", 10, 10, 1, 1)));
  RecordingRenderer& recording = Start();
  TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
  ASSERT_EQ(TextureManagerInstance.Atlases.size(), 1u);
  // Three regions are written, but red.png comes twice; the later one of 1 x 1 is dropped.
  const TextureAtlas& atlas = *TextureManagerInstance.Atlases[0];
  EXPECT_EQ(atlas.Regions.size(), 2u) << "the first region of a name wins";

  Texture* blue = TextureManagerInstance.FindTexture("blue.png");
  ASSERT_NE(blue, nullptr);
  Graphics.BindTexture(blue);
  ASSERT_EQ(recording.Created.size(), 1u) << "the atlas image is uploaded, not the region";
  EXPECT_EQ(recording.Created[0].Width, 128);
  EXPECT_EQ(recording.Created[0].Height, 64);
  // The region's second half of a 100 x 50 image inside a 128 x 64 texture.
  EXPECT_FLOAT_EQ(blue->UOffset, 0.5f * 100 / 128);
  EXPECT_FLOAT_EQ(blue->VOffset, 0.5f * 50 / 64);
  EXPECT_FLOAT_EQ(blue->UScale, 0.5f * 100 / 128);
  EXPECT_FLOAT_EQ(blue->VScale, 0.5f * 50 / 64);
  // The size of a region is its own and not that of the atlas image, so code that asks how large
  // blue.png is needs to know nothing of atlases.
  EXPECT_EQ(blue->ImageWidth, 50);
  EXPECT_EQ(blue->ImageHeight, 25);

  Graphics.DrawQuadCentered({0, 0}, {50, 25}, WholeImage, Color::White);
  const auto& draw = recording.Draws.back();
  EXPECT_EQ(draw.TextureId, recording.Created[0].Id);
  // The quad asks for the whole image, 0 to 1, and this becomes offset plus scale: u runs from
  // 50/128 to 100/128.
  ExpectVertexAt(draw.Vertices[0], -25, -12.5f, 50.0f / 128, 25.0f / 64, "region top left");
  ExpectVertexAt(draw.Vertices[3], 25, 12.5f, 100.0f / 128, 50.0f / 64, "region bottom right");

  Texture* red = TextureManagerInstance.FindTexture("red.png");
  Graphics.BindTexture(red);
  EXPECT_EQ(recording.Created.size(), 1u) << "regions of one atlas share its upload";
}

TEST_F(TextureAtlasTest, AtlasSetsFallBackToThePlainThenTheDefaultFile) {
  // Each name ends at a different step of the search: a has a file of the set itself, b only a
  // plain one, c only one with the default suffix.
  Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ a.atlas, b.atlas, c.atlas }\n");
  Folders.Data.WriteFile("a_78.atlas", AtlasFile("a_78", "chips.png", Region("a1.png", 0, 0, 1, 1)));
  Folders.Data.WriteFile("a.atlas", AtlasFile("a", "chips.png", Region("a2.png", 0, 0, 1, 1)));
  Folders.Data.WriteFile("b.atlas", AtlasFile("b", "chips.png", Region("b1.png", 0, 0, 1, 1)));
  Folders.Data.WriteFile("c_156.atlas", AtlasFile("c_156", "chips.png", Region("c1.png", 0, 0, 1, 1)));
  Start();
  TextureManagerInstance.SwitchAtlasSet("_78", "_156");
  EXPECT_EQ(TextureManagerInstance.AtlasSetName, "_78");
  EXPECT_EQ(AtlasNameOf("a1.png"), "a_78");
  EXPECT_EQ(AtlasNameOf("a2.png"), "(none)") << "the plain file is not read when the set's exists";
  EXPECT_EQ(AtlasNameOf("b1.png"), "b");
  EXPECT_EQ(AtlasNameOf("c1.png"), "c_156");
}

TEST_F(TextureAtlasTest, SwitchingSetsReplacesTheListedAtlases) {
  Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ a.atlas }\n");
  Folders.Data.WriteFile("a_78.atlas", AtlasFile("a_78", "chips.png", Region("chip.png", 0, 0, 10, 10)));
  Folders.Data.WriteFile("a_88.atlas", AtlasFile("a_88", "chips.png", Region("chip.png", 0, 0, 20, 20)));
  RecordingRenderer& recording = Start();
  TextureManagerInstance.SwitchAtlasSet("_78", "_156");
  // Binding uploads the old atlas image, so that there is something for the switch to free.
  Graphics.BindTexture(TextureManagerInstance.FindTexture("chip.png"));
  ASSERT_EQ(recording.Created.size(), 1u);

  TextureManagerInstance.SwitchAtlasSet("_88", "_156");
  ASSERT_EQ(TextureManagerInstance.Atlases.size(), 1u);
  // Both sets hold a region of the same name, so the record found by that name must now point to
  // the new atlas and not to the one removed.
  EXPECT_EQ(AtlasNameOf("chip.png"), "a_88");
  EXPECT_EQ(recording.DeletedIds, (std::vector<int>{recording.Created[0].Id})) << "the old atlas image is freed";

  // The same set again reads nothing: even a changed file on disk is not seen.
  Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ }\n");
  // Mounting again makes sure that the change does not go unseen merely because of the earlier
  // mount.
  FileSystemInstance.Mount();
  TextureManagerInstance.SwitchAtlasSet("_88", "_156");
  EXPECT_EQ(TextureManagerInstance.Atlases.size(), 1u);
}

TEST_F(TextureAtlasTest, TheAtlasListIsReadAsOneLine) {
  // The line break does not end the comment, since the lines are joined before the list is read.
  Folders.Data.WriteFile("textures.atlases", "// atlases of the game\nTextureAtlases={ a.atlas }\n");
  Folders.Data.WriteFile("a.atlas", AtlasFile("a", "chips.png", Region("chip.png", 0, 0, 10, 10)));
  Start();
  TextureManagerInstance.SwitchAtlasSet("_78", "_156");
  EXPECT_TRUE(TextureManagerInstance.Atlases.empty()) << "a comment blanks out the whole list";
}

TEST_F(TextureAtlasTest, FilesWithoutAnAtlasBlockGiveAnEmptyAtlas) {
  Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ a.atlas, missing.atlas }\n");
  // The atlas block comes second here and is not looked for behind the first block, so its region
  // and image are ignored.
  Folders.Data.WriteFile("a.atlas", "<Other>\n{\n}\n" + AtlasFile("a", "chips.png", Region("x.png", 0, 0, 1, 1)));
  Start();
  TextureManagerInstance.SwitchAtlasSet("_78", "_156");
  // A missing file still takes its place in the list, as an atlas with nothing in it.
  ASSERT_EQ(TextureManagerInstance.Atlases.size(), 2u);
  for (const auto& atlas : TextureManagerInstance.Atlases) {
    EXPECT_TRUE(atlas->Regions.empty());
    EXPECT_EQ(atlas->ImageTexture, nullptr);
  }
}

TEST_F(TextureAtlasTest, AnAtlasImageIsNeverARegionOfItsOwnAtlasNorOfAnother) {
  auto png = EncodePng(10, 10, 4, SolidPixels(10, 10, {4, 5, 6, 255}));
  Folders.Data.WriteFile("other.png", std::string(png.begin(), png.end()));
  Folders.Data.WriteFile("textures.atlases", "TextureAtlases={ a.atlas, b.atlas }\n");
  // a lists its own image and b's; b lists a's image: a ring in which finding a place never ends.
  Folders.Data.WriteFile("a.atlas", AtlasFile("a", "chips.png",
                                              Region("chips.png", 0, 0, 10, 10) + Region("other.png", 0, 0, 5, 5) +
                                                  Region("chip.png", 50, 25, 50, 25)));
  Folders.Data.WriteFile("b.atlas", AtlasFile("b", "other.png", Region("chips.png", 0, 0, 5, 5)));
  Start();
  TextureManagerInstance.SwitchAtlasSet("_78", "_156");

  // An image that serves as an atlas stays a plain texture, whichever atlas lists it and in
  // whatever order they are read. The ordinary region beside it keeps its place.
  EXPECT_EQ(AtlasNameOf("chips.png"), "(none)");
  EXPECT_EQ(AtlasNameOf("other.png"), "(none)");
  EXPECT_EQ(AtlasNameOf("chip.png"), "a");
  Texture* chip = TextureManagerInstance.FindTexture("chip.png");
  ASSERT_NE(chip, nullptr);
  Graphics.BindTexture(chip);
  EXPECT_FLOAT_EQ(chip->UOffset, 50.0f / 128.0f);
  EXPECT_FLOAT_EQ(chip->VOffset, 25.0f / 64.0f);
}

// An image that was never loaded has sizes of zero. The results must be plain zeros; a division
// would give NaN, which is not equal to 0 and fails the checks.
TEST(TextureAtlasUVs, AnAtlasWithoutImageSizeNeverDividesByZero) {
  TextureAtlas atlas("none.atlas", "", "");
  Texture image("image.png");
  atlas.ImageTexture = &image;
  atlas.Regions.push_back({"region.png", 10, 10, 5, 5});
  // Regions are tied to records by name, so the record has to exist and point to this atlas before
  // the coordinates are worked out.
  Texture* region = TextureManagerInstance.GetOrCreateTexture("region.png");
  region->Atlas = &atlas;
  atlas.ApplyRegionUVs();
  EXPECT_EQ(region->UOffset, 0);
  EXPECT_EQ(region->UScale, 0);
  EXPECT_EQ(region->VScale, 0);
}

TEST(TextureAtlasUVs, AnOffsetAndWidthPastAnyIntStillGiveTheirShare) {
  TextureAtlas atlas("none.atlas", "", "");
  Texture image("image.png");
  image.ImageWidth = image.ImageHeight = 1024;
  image.TextureWidth = image.TextureHeight = 1024;
  atlas.ImageTexture = &image;
  constexpr int Largest = std::numeric_limits<int>::max();
  // Offset plus width is 262 more than the largest int, so adding them as ints would overflow. The
  // offset alone is about two million times the width of the image.
  atlas.Regions.push_back({"far.png", Largest, Largest, 262, Largest});
  Texture* region = TextureManagerInstance.GetOrCreateTexture("far.png");
  region->Atlas = &atlas;
  atlas.ApplyRegionUVs();
  // Far outside the picture, as the file says; what matters is that the sum never wraps round.
  EXPECT_GT(region->UOffset, 1000.0f);
  EXPECT_GE(region->UScale, 0.0f);
  EXPECT_GT(region->VScale, 0.0f);
  // The record stays with the texture manager after this test, while the atlas is a local that
  // ends here.
  region->Atlas = nullptr;
}

}  // namespace
