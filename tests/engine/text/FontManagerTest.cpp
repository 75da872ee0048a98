/*
 * Runs the global font manager against a recording renderer and a small mounted data folder, so
 * that textures and quads can be checked without a screen. A typical test loads font names into
 * slots, selects a slot, then draws or measures and reads the result from the renderer's log or
 * the output variables. The selected slot, its colour and its glyphs live in the shared manager,
 * so calls within a test build on each other. The last test leaves the fixture and checks the font
 * list in the real runtime data folder.
 */
#include "engine/text/FontManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/Texture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/DefaultFont.h"

namespace {

// Sets up the renderer, folders and graphics for the font tests but loads no font, so each test
// picks its own slots.
class FontManagerTest : public testing::Test {
 protected:
  // The files are written before the mount, and the renderer is installed before Graphics.Init. A
  // failed assertion here is fatal, so the test body does not run without a font or graphics.
  void SetUp() override {
    recording = &InstallRecordingRenderer(1024, 768, true);
    std::string font = DefaultFontBytes();
    ASSERT_FALSE(font.empty());
    Folders.Data.WriteFile("fonts/DejaVuSans.ttf", font);
    // This file exists but holds no font data, which makes loading fail at a later point than for
    // a name that isn't found.
    Folders.Data.WriteFile("broken.ttf", "not a font");
    Folders.Mount();
    ASSERT_TRUE(Graphics.Init());
  }

  FontManager& Fonts() { return *FontManagerPtr; }

  // Both outputs start at -1, so a measurement that leaves them untouched can't pass for a
  // measured width of 0.
  float Width(const std::u16string& text, float scale = 1) {
    float width = -1;
    float height = -1;
    Fonts().MeasureText(scale, text, width, height);
    return width;
  }

  MountedFolders Folders;
  RecordingRenderer* recording = nullptr;
};

TEST_F(FontManagerTest, DrawsShapedGlyphsAsAlphaTextures) {
  Fonts().LoadFonts({"DejaVuSans.ttf"});
  EXPECT_EQ(Fonts().Current, 0);
  EXPECT_TRUE(FileSystemInstance.FindFile("DejaVuSans.ttf")->Bytes.empty()) << "the font keeps its own copy";
  // The arguments are the scale, the text, the point and the two flags that centre the text on it.
  Fonts().DrawText(1, u"Hi", {100, 50}, false, false);
  ASSERT_EQ(recording->Draws.size(), 2u);
  for (const auto& created : recording->Created) {
    EXPECT_EQ(created.Format, PixelAlpha);
    EXPECT_EQ(created.Mipmaps, 0);
  }
  // Vertex 0 is the quad's top left corner and vertex 1 gives its right edge. The second glyph may
  // start up to one pixel before that edge.
  const auto& first = recording->Draws[0].Vertices;
  EXPECT_EQ(first[0].x, 100) << "the first glyph starts at the point";
  EXPECT_GT(first[0].y, 50);
  // 70 is the font's pixel size, so the top of the H lies less than one full size below the point.
  EXPECT_LT(first[0].y, 50 + 70);
  EXPECT_GT(recording->Draws[1].Vertices[0].x, first[1].x - 1) << "the second glyph follows the first";
  EXPECT_EQ(first[0].color[0], 255) << "a fresh font is white";

  // Clearing the log drops the textures of the first draw; one created from here on would mean a
  // glyph was rendered again.
  recording->ClearLog();
  Fonts().DrawText(1, u"Hi", {100, 50}, false, false);
  EXPECT_TRUE(recording->Created.empty()) << "glyphs are rendered once per size";
}

TEST_F(FontManagerTest, ScalingRendersSmallerAndRestoresTheSize) {
  Fonts().LoadFonts({"DejaVuSans.ttf"});
  Font* font = Fonts().CurrentFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->PixelSize(), 70);
  float full = Width(u"Glowstone");
  // Half scale means glyphs rendered at 35 pixels instead of 70. Their widths need not be exact
  // halves, hence the tolerance of 5 percent.
  float half = Width(u"Glowstone", 0.5f);
  EXPECT_EQ(font->PixelSize(), 70) << "restored after measuring";
  EXPECT_NEAR(half, full / 2, full * 0.05f);

  Fonts().DrawText(0.5f, u"H", {0, 0}, false, false);
  EXPECT_EQ(font->PixelSize(), 70) << "restored after drawing";
  // Vertex 2 lies on the bottom edge, so the difference in y is the height of the glyph's quad.
  const auto& glyph = recording->Draws.back().Vertices;
  float height = glyph[2].y - glyph[0].y;
  EXPECT_GT(height, 20);
  EXPECT_LT(height, 35) << "an H at 35 pixels";
}

TEST_F(FontManagerTest, MeasuresLinesAndScalesToFit) {
  Fonts().LoadFonts({"DejaVuSans.ttf"});
  float width = 0;
  float height = 0;
  Fonts().MeasureText(1, u"short\nmuch longer line", width, height);
  // The width of a text with several lines is that of its widest line, while the height counts a
  // full line height for each line.
  EXPECT_EQ(width, Width(u"much longer line"));
  EXPECT_EQ(height, 2.0f * static_cast<float>(Fonts().CurrentFont()->LineHeight()));
  EXPECT_EQ(Width(u"    "), 0) << "a line of blanks";
  // Asking for a quarter of the measured width has to give a scale of 0.25.
  EXPECT_NEAR(Fonts().ScaleToWidth(Width(u"fit") / 4, u"fit"), 0.25f, 1e-5f);
  // Empty and blank texts measure 0 wide, so no ratio can be formed and the scale stays 1.
  EXPECT_EQ(Fonts().ScaleToWidth(100, u""), 1) << "nothing to scale";
  EXPECT_EQ(Fonts().ScaleToWidth(100, u"   "), 1);
  float lineHeight = static_cast<float>(Fonts().CurrentFont()->LineHeight());
  EXPECT_NEAR(Fonts().ScaleToLineHeight(lineHeight * 2), 2, 1e-5f);
  float pixelSize = static_cast<float>(Fonts().CurrentFont()->PixelSize());
  EXPECT_NEAR(Fonts().ScaleToPixelHeight(pixelSize / 2), 0.5f, 1e-5f);
}

TEST_F(FontManagerTest, CentredTextSitsRoundThePoint) {
  Fonts().LoadFonts({"DejaVuSans.ttf"});
  float width = Width(u"Mid");
  Fonts().DrawText(1, u"Mid", {500, 300}, true, true);
  const auto& first = recording->Draws.front().Vertices;
  // Centring moves the start left by half the measured width: a text 120 wide would start at 440.
  // One pixel of rounding is allowed.
  EXPECT_NEAR(first[0].x, 500 - width / 2, 1);
  EXPECT_LT(first[0].y, 300);
}

TEST_F(FontManagerTest, ColoursStayWithTheirFontAndWhiteKeepsThem) {
  // One file named three times makes three slots, each with its own colour.
  Fonts().LoadFonts({"DejaVuSans.ttf", "DejaVuSans.ttf", "DejaVuSans.ttf"});
  Fonts().SelectFont(0);
  Fonts().SetColor(Color::White);
  EXPECT_EQ(Fonts().Fonts[0]->FontColor, Color::Black) << "white keeps the preset";
  Fonts().SetColor(Color::Red);
  Fonts().SelectFont(2);
  EXPECT_EQ(Fonts().Fonts[2]->FontColor, Color::White);
  Fonts().SetColor({0, 0, 1, 1});
  // Selecting slot 2 again leaves the blue in place, unlike slot 0 below, where selecting brings
  // the preset back.
  Fonts().SelectFont(2);
  EXPECT_EQ(Fonts().Fonts[2]->FontColor, (Color{0, 0, 1, 1})) << "selecting font 2 keeps its own colour";
  EXPECT_EQ(Fonts().Fonts[0]->FontColor, Color::Red);
  Fonts().SelectFont(1);
  EXPECT_EQ(Fonts().Fonts[1]->FontColor, Color::Green);

  Fonts().SelectFont(0);
  EXPECT_EQ(Fonts().Fonts[0]->FontColor, Color::Black) << "selecting font 0 sets its preset again";
  // Slot 7 doesn't exist. The red set while it is selected must not reach slot 2, which still
  // draws in blue.
  Fonts().SelectFont(7);
  Fonts().SetColor(Color::Red);
  Fonts().SelectFont(2);
  Fonts().DrawText(1, u"x", {0, 0}, false, false);
  // Colour parts from 0 to 1 reach the vertices as bytes, so {0, 0, 1, 1} becomes 0, 0, 255, 255.
  const std::uint8_t* drawn = recording->Draws.back().Vertices[0].color;
  EXPECT_EQ(std::vector<int>(drawn, drawn + 4), (std::vector<int>{0, 0, 255, 255})) << "glyphs in the font's colour";
}

// Six slots over two files hold two copies of the files' bytes, not six: the file is read for its
// first slot only, so a later change on disk reaches no slot.
TEST_F(FontManagerTest, SlotsOfOneFileShareItsBytes) {
  Fonts().LoadFonts({"DejaVuSans.ttf"});
  Folders.Data.WriteFile("fonts/DejaVuSans.ttf", "not a font any more");
  Fonts().LoadFonts({"DejaVuSans.ttf", "DejaVuSans.ttf"});
  // LoadFonts adds to the slots already there: one from the first call and two from the second.
  ASSERT_EQ(Fonts().Fonts.size(), 3u);
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    EXPECT_TRUE(Fonts().Fonts[index]->HasFace());
    Fonts().SelectFont(index);
    EXPECT_GT(Width(u"text"), 0);
  }
}

TEST_F(FontManagerTest, MissingFontsDrawNothingAndMeasureZero) {
  // The capture has to begin before loading, since the messages are written while the fonts load.
  testing::internal::CaptureStderr();
  Fonts().LoadFonts({"missing.ttf", "broken.ttf"});
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Font: can't read the font file missing.ttf"), std::string::npos) << log;
  EXPECT_NE(log.find("Font: broken.ttf is not a font"), std::string::npos) << log;
  // 0 and 1 are the places of the two failed names; 4 and -1 lie outside the list. All four must
  // behave alike.
  for (int index : {0, 1, 4, -1}) {
    SCOPED_TRACE(index);
    Fonts().SelectFont(index);
    Fonts().DrawText(1, u"text", {0, 0}, true, true);
    EXPECT_TRUE(recording->Draws.empty());
    EXPECT_EQ(Width(u"text"), 0);
    // Without a usable font there is no size to divide by, so the three scale methods fall back to
    // 1.
    EXPECT_EQ(Fonts().ScaleToWidth(100, u"text"), 1);
    EXPECT_EQ(Fonts().ScaleToLineHeight(50), 1);
    EXPECT_EQ(Fonts().ScaleToPixelHeight(50), 1);
  }
}

TEST_F(FontManagerTest, TheShapedLineCacheStaysBounded) {
  Fonts().LoadFonts({"DejaVuSans.ttf"});
  Font* font = Fonts().CurrentFont();
  // Every number is a new text and so a new line to shape; without a limit the cache would grow to
  // 3000 entries.
  for (int score = 0; score < 3000; ++score) {
    std::string digits = std::to_string(score);
    // Digits are ASCII, so copying them char by char gives valid UTF-16.
    Width(std::u16string(digits.begin(), digits.end()));
  }
  EXPECT_LE(font->ShapedLineCount(), Font::ShapedLineCapacity);
  EXPECT_GT(Width(u"2999"), 0);
  Fonts().ReleaseAll();
  EXPECT_EQ(Fonts().Current, -1);
  EXPECT_TRUE(Fonts().Fonts.empty());
}

}  // namespace

namespace {

TEST(DefaultFonts, TheRuntimeDataFolderListsReadableFonts) {
  InstallRecordingRenderer(1024, 768, true);
  // Points the file system at the real run data, with an empty temporary folder for the user's
  // files. Both paths must be set before the mount.
  DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
  TemporaryFolder user;
  UserFolderPath = user.Path();
  FileSystemInstance.Mount();
  std::string text;
  ASSERT_TRUE(FileSystemInstance.ReadTextFile(FontManager::FontListFile, text, true));
  std::vector<std::string> names;
  ASSERT_TRUE(DescDocument(text).GetStringList(FontManager::FontListKey, names));
  // Fatal, because the selection of slot 4 below needs a list that is long enough.
  ASSERT_GE(names.size(), 6u) << "the colour presets and the game select fonts 0 to 5";
  FontManagerPtr->LoadFonts(names);
  for (const auto& font : FontManagerPtr->Fonts) EXPECT_TRUE(font->HasFace());
  FontManagerPtr->SelectFont(4);
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(1, u"Level 1", width, height);
  EXPECT_GT(width, 0);
}

}  // namespace
