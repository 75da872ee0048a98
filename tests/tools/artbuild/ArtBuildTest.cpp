/*
 * Runs the art build on a tiny art folder: drawings are rendered into a stage folder, then packed
 * with their manifest into a data folder, and the results are checked as file names, text and
 * single pixels. The fixture writes the sources and parses the manifest, and the tests call Render
 * before PackArt, which works from what Render staged. One test loads the packed atlas through the
 * engine's texture manager, so the written files meet their real reader. The others cover skipping
 * unchanged work and the errors for a drawing without a texture and a texture without its
 * rendering.
 */
#include "tools/artbuild/ArtBuild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/TextureManager.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/artbuild/ArtImage.h"

namespace fs = std::filesystem;

namespace {

// Pure colours, so a pixel in the middle of a shape can be compared exactly.
constexpr const char* Palette = ".light { fill: #FFFFFF; } .red { fill: #FF0000; } .blue { fill: #0000FF; }\n";

// The view is 10 by 10 and so are the squares drawn below, so a square fills its frame at whatever
// pixel size it is rendered.
constexpr const char* Head =
    "<?xml version=\"1.0\"?>\n<?xml-stylesheet href=\"shared/palette.css\" type=\"text/css\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 10 10\">\n";

// A white square whose opacity breathes; two frames of colour; a square from the shared shapes.
const std::string Glow = std::string(Head) + "<rect class=\"light breathe\" width=\"10\" height=\"10\"/>\n</svg>\n";
// Both squares cover the same area, so the colour found in a frame tells which group was shown
// there.
const std::string Flip = std::string(Head) +
                         "<g class=\"frame frame-1\"><rect class=\"red\" width=\"10\" height=\"10\"/></g>\n"
                         "<g class=\"frame frame-2\"><rect class=\"blue\" width=\"10\" height=\"10\"/></g>\n</svg>\n";
// The shared square has no fill of its own and takes red from the class on the use element, so a
// red pixel proves that both the shapes file and the palette were read.
const std::string Mark = std::string(Head) + "<use xlink:href=\"shared/shapes.svg#square\" class=\"red\"/>\n</svg>\n";
constexpr const char* Shapes =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><rect id=\"square\" width=\"10\" height=\"10\"/></defs></svg>\n";

// Glow and flip share one atlas, each as two 4 by 4 frames side by side, an 8 by 4 sheet. Mark
// names no drawing and takes mark.svg from its own name, while photo.jpg asks for the same
// drawing, so mark.svg alone makes 13 files: mark.png in 11 sizes and the plain one, plus the
// photo.
const std::string ManifestText =
    "SpriteFile = art.sprites\nPlainTileSize = 48\nPlainBorderWidth = 8\n"
    "<Texture>\n{\n Name = glow.png\n Size = 4, 4\n Frames = 2, 1\n Breathe = 0.2, 1\n Atlas = pack\n"
    " Sprite = glow\n Time = 800\n Color = 10, 20, 30\n}\n"
    "<Texture>\n{\n Name = flip.png\n Size = 4, 4\n Frames = 2, 1\n Atlas = pack\n}\n"
    "<Texture>\n{\n Name = mark.png\n TileSize = 1, 1\n Sprite = mark\n}\n"
    "<Texture>\n{\n Name = photo.jpg\n Drawing = mark.svg\n Size = 8, 8\n Preload = 1\n}\n";

// Pixels are packed with red in the highest byte and alpha in the lowest, so opaque red is
// 0xFF0000FF and Rgb gives 0xFF0000.
std::uint32_t Alpha(std::uint32_t rgba) { return rgba & 0xFF; }
std::uint32_t Rgb(std::uint32_t rgba) { return rgba >> 8; }

class ArtBuildTest : public testing::Test {
 protected:
  // The manifest is needed as a file, whose path goes to PackArt, and in its parsed form, which
  // both build steps take. If it does not parse, the fatal failure here keeps the test body from
  // running.
  void SetUp() override {
    Art.WriteFile("shared/palette.css", Palette);
    Art.WriteFile("shared/shapes.svg", Shapes);
    Art.WriteFile("glow.svg", Glow);
    Art.WriteFile("flip.svg", Flip);
    Art.WriteFile("mark.svg", Mark);
    Art.WriteFile("art.manifest", ManifestText);
    ASSERT_TRUE(ReadArtManifest(ManifestText, Manifest, Error)) << Error;
  }

  bool Render(const std::string& drawing) { return RenderDrawing(Manifest, Art.Path(), drawing, Stage(), Error); }
  std::string Stage() const { return Work.Path() + "/stage"; }
  std::string Output() const { return Work.Path() + "/data"; }

  // All three drawings must be staged first, since PackArt fails on a manifest texture that was
  // not rendered.
  void BuildAll() {
    for (const char* drawing : {"glow.svg", "flip.svg", "mark.svg"}) ASSERT_TRUE(Render(drawing)) << Error;
    ASSERT_TRUE(PackArt(Manifest, Art.Path() + "/art.manifest", Stage(), Output(), Error)) << Error;
  }

  TemporaryFolder Art;
  TemporaryFolder Work;
  ArtManifest Manifest;
  std::string Error;
};

}  // namespace

TEST_F(ArtBuildTest, BuildsAtlasesSizedFilesSpritesAndListsTheGameReads) {
  // This name is absent from the list expected below, so packing has to clear out what the
  // manifest does not make.
  Work.WriteFile("data/stale.png", "left from an earlier build");
  BuildAll();
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(Output())) files.push_back(entry.path().filename());
  // Directory order is unspecified, hence the sort; '.' sorts before '_', which puts mark.png
  // ahead of mark_131.png.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"art.sprites", "mark.png", "mark_131.png", "mark_156.png", "mark_30.png",
                                             "mark_39.png", "mark_44.png", "mark_58.png", "mark_65.png", "mark_68.png",
                                             "mark_78.png", "mark_88.png", "mark_98.png", "pack.atlas", "pack.png",
                                             "photo.jpg", "sprites.preload", "textures.atlases", "textures.preload"}));
  EXPECT_EQ(Work.ReadFile("data/textures.atlases"), "TextureAtlases={ pack.atlas }\n");
  EXPECT_EQ(Work.ReadFile("data/sprites.preload"), "PreloadedSprites={ art.sprites }\n");
  EXPECT_EQ(Work.ReadFile("data/textures.preload"), "PreloadedTextures={ photo.jpg }\n");
  EXPECT_EQ(Work.ReadFile("data/art.sprites"),
            "<Sprite>\n{\n   Name=glow\n   Texture=glow.png\n   SizeX=2\n   SizeY=1\n   Time=800\n"
            "   Color=10, 20, 30\n}\n<Sprite>\n{\n   Name=mark\n   Texture=mark.png\n   SizeX=1\n   SizeY=1\n"
            "   Time=500\n}\n");

  ArtImage mark = ArtImage::ReadPng(Output() + "/mark_65.png");
  EXPECT_EQ(mark.Width(), 66) << "65.5 is drawn on whole pixels";
  EXPECT_EQ(Rgb(mark.PixelRgba(33, 33)), 0xFF0000u) << "the shared shape in the palette's colour";
  EXPECT_EQ(ArtImage::ReadPng(Output() + "/mark.png").Width(), 48) << "the plain size";
}

TEST_F(ArtBuildTest, TheAtlasReadsBackThroughTheEngineWithEachFrameDrawnAsItsStyleSays) {
  BuildAll();
  DataFolderPath = Output();
  UserFolderPath = Work.Path() + "/user";
  FileSystemInstance.Mount();
  TextureManagerInstance.RegisterAllTextures();
  TextureManagerInstance.SwitchAtlasSet("_78", "_156");
  TextureAtlas* atlas = TextureManagerInstance.FindAtlas("pack");
  ASSERT_NE(atlas, nullptr);
  ASSERT_NE(atlas->ImageTexture, nullptr) << "the atlas image is a texture of the data folder";
  const AtlasRegion* glow = atlas->FindRegion("glow.png");
  const AtlasRegion* flip = atlas->FindRegion("flip.png");
  ASSERT_NE(glow, nullptr);
  ASSERT_NE(flip, nullptr);
  EXPECT_EQ(glow->Width, 8);
  EXPECT_EQ(glow->Height, 4);

  ArtImage image = ArtImage::ReadPng(Output() + "/pack.png");
  // Frames are 4 pixels wide, so an x offset of 1 falls in the first and 5 in the second.
  // Breathing starts at 0.2, and 0.2 x 255 = 51, with 2 levels of slack for rounding.
  EXPECT_NEAR(Alpha(image.PixelRgba(glow->OffsetX + 1, glow->OffsetY + 1)), 51, 2) << "first frame at the low";
  EXPECT_EQ(Alpha(image.PixelRgba(glow->OffsetX + 5, glow->OffsetY + 1)), 255u) << "second frame at the high";
  EXPECT_EQ(Rgb(image.PixelRgba(flip->OffsetX + 1, flip->OffsetY + 1)), 0xFF0000u) << "first frame's group";
  EXPECT_EQ(Rgb(image.PixelRgba(flip->OffsetX + 5, flip->OffsetY + 1)), 0x0000FFu) << "second frame's group";
  EXPECT_EQ(Alpha(image.PixelRgba(glow->OffsetX - 1, glow->OffsetY)), 0u) << "the gutter stays clear";
}

TEST_F(ArtBuildTest, AnUnchangedDrawingIsNotRenderedAgainAndAChangedOneIs) {
  ASSERT_TRUE(Render("mark.svg")) << Error;
  const fs::path staged = Stage() + "/mark_78.png";
  // Ageing the file by an hour makes a new render show in its time even where file times are
  // coarse. It also leaves the output older than its drawing, so the expected skip cannot rest on
  // the output being the newer file.
  fs::last_write_time(staged, fs::file_time_type::clock::now() - std::chrono::hours(1));
  // Read back from the disk, since the file system may store the time rounded.
  fs::file_time_type before = fs::last_write_time(staged);
  ASSERT_TRUE(Render("mark.svg")) << Error;
  EXPECT_EQ(fs::last_write_time(staged), before) << "nothing it depends on changed";

  // Of two CSS rules with equal weight the later one wins, so the added line turns the red square
  // green.
  Art.WriteFile("shared/palette.css", std::string(Palette) + ".red { fill: #00FF00; }\n");
  ASSERT_TRUE(Render("mark.svg")) << Error;
  EXPECT_NE(fs::last_write_time(staged), before) << "a shared file changed";
  EXPECT_EQ(Rgb(ArtImage::ReadPng(staged.string()).PixelRgba(39, 39)), 0x00FF00u);
}

TEST_F(ArtBuildTest, FailsOnADrawingNoTextureUsesAndOnATextureNeverRendered) {
  Art.WriteFile("stray.svg", Mark);
  EXPECT_FALSE(Render("stray.svg"));
  EXPECT_NE(Error.find("stray.svg makes no texture"), std::string::npos) << Error;

  // With glow alone staged, flip and both textures of mark.svg are absent when packing starts.
  ASSERT_TRUE(Render("glow.svg")) << Error;
  EXPECT_FALSE(PackArt(Manifest, Art.Path() + "/art.manifest", Stage(), Output(), Error));
  EXPECT_NE(Error.find("was not rendered"), std::string::npos) << Error;
}
