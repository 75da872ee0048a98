/*
 * Checks how texts are drawn by effects and buttons: which colour they get, in which order the
 * parts are drawn, and how a shade surrounds its text. Real glyphs are drawn from the default font
 * into a recording renderer, so the tests can measure the vertices. Effects aren't updated over
 * time; the tests set TimeLeft directly and then ask for the colour or draw. The colour used stays
 * on the current font afterwards, which is where several checks read it.
 */
#include "engine/fx/TextFX.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/ButtonWithText.h"
#include "engine/text/TextDrawnHook.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/DefaultFont.h"

namespace {

// Fonts are counted from 0, so five are needed for font 4 to exist.
constexpr int FontCount = 5;

// Five fonts from the default font, so that fonts 3 and 4 with their preset colours exist.
class TextDrawTest : public testing::Test {
 protected:
  // LoadFonts finds the font through the mounted folder, so the file is written and mounted first.
  void SetUp() override {
    Folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    Folders.Mount();
    FontManagerPtr->LoadFonts(std::vector<std::string>(FontCount, "DejaVuSans.ttf"));
  }

  // Sets a path from y 200 up to y 100 lasting one second. The colours and the shade keep their
  // defaults, and tests that need others set them afterwards.
  static void MakeRising(TextFX& effect) {
    effect.Points = {{100, 200}, {100, 100}};
    effect.BuildControlPoints();
    effect.TimeLeft = effect.Duration = 1000;
    effect.Text = u"+30";
  }

  MountedFolders Folders;
  // As a member this is installed before SetUp runs, so the renderer is already there when the
  // fonts are loaded.
  RecordingRenderer& Renderer = InstallRecordingRenderer(1024, 768, true);
};

}  // namespace

TEST_F(TextDrawTest, TextEffectKeepsItsFirstColourUntilSeventyPercent) {
  TextFX effect;
  MakeRising(effect);
  effect.ColorFrom = Color::Red;
  effect.ColorTo = {0, 0, 1, 0};
  struct Case {
    float ElapsedMs;
    Color Expected;
    const char* Label;
  };
  // The change takes the last 30 percent: at 850 ms it is (0.85 - 0.7) / 0.3 = 0.5 done, which
  // mixes red and transparent blue to (0.5, 0, 0.5, 0.5).
  const Case cases[] = {
      {0, Color::Red, "at the start"},
      {700, Color::Red, "at seventy percent"},
      {850, {0.5f, 0, 0.5f, 0.5f}, "half-way through the change"},
      {1000, {0, 0, 1, 0}, "at the end"},
  };
  for (const Case& c : cases) {
    // TimeLeft counts down, so the elapsed time is taken off the duration.
    effect.TimeLeft = effect.Duration - c.ElapsedMs;
    Color color = effect.CurrentColor();
    EXPECT_NEAR(c.Expected.r, color.r, 1e-4f) << c.Label;
    EXPECT_NEAR(c.Expected.b, color.b, 1e-4f) << c.Label;
    EXPECT_NEAR(c.Expected.a, color.a, 1e-4f) << c.Label;
  }
  effect.TimeLeft = 500;
  effect.Draw();
  EXPECT_EQ(Color::Red, FontManagerPtr->CurrentFont()->FontColor);
  EXPECT_FALSE(Renderer.Draws.empty());
}

TEST_F(TextDrawTest, WhiteTextEffectKeepsTheFontsPresetColour) {
  TextFX effect;
  MakeRising(effect);
  // The effect still has its default white, which means no colour of its own, so the font's preset
  // remains.
  effect.Draw();
  EXPECT_EQ(Color::Grey, FontManagerPtr->CurrentFont()->FontColor) << "font 3 presets grey";
  EXPECT_EQ(3, FontManagerPtr->Current);
}

TEST_F(TextDrawTest, ShadedTextEffectDrawsItsShadeAllAroundItFirstFadingWithIt) {
  struct Drawn {
    Color DrawnColor;
    // The box starts inside out, so the first vertex replaces all four sides.
    Rect Ink{1e9f, 1e9f, -1e9f, -1e9f};
  };
  std::vector<Drawn> drawn;
  std::vector<std::size_t> firstDraws;
  // The hook notes how many draws exist when each text is reported. Those numbers later tell which
  // draws belong to which text.
  TextDrawnHook = [&](const std::u16string&, int, const Color& color) {
    drawn.push_back({color});
    firstDraws.push_back(Renderer.Draws.size());
  };
  const Color shade{0.1f, 0.1f, 0.2f, 1};
  struct Case {
    float ElapsedMs;
    float Alpha;
    const char* Label;
  } cases[] = {{0, 1, "at the start"}, {850, 0.5f, "half-faded"}};
  for (const Case& c : cases) {
    TextFX effect;
    MakeRising(effect);
    effect.ColorFrom = Color::Yellow;
    // Only alpha differs from the starting yellow, so red stays 1 during the fade and still marks
    // the text.
    effect.ColorTo = {1, 1, 0, 0};
    effect.Shade = shade;
    effect.TimeLeft = effect.Duration - c.ElapsedMs;
    drawn.clear();
    firstDraws.clear();
    Renderer.Draws.clear();
    effect.Draw();
    // Closes the range of the last text, so that entry i spans the draws from firstDraws[i] up to
    // firstDraws[i + 1].
    firstDraws.push_back(Renderer.Draws.size());
    ASSERT_GT(drawn.size(), 1u) << c.Label;
    for (std::size_t i = 0; i + 1 < firstDraws.size(); ++i) {
      for (std::size_t d = firstDraws[i]; d < firstDraws[i + 1]; ++d) {
        for (const Vertex& v : Renderer.Draws[d].Vertices) {
          Rect& ink = drawn[i].Ink;
          ink = {std::min(ink.left, v.x), std::min(ink.top, v.y), std::max(ink.right, v.x), std::max(ink.bottom, v.y)};
        }
      }
    }
    // The shade's red is 0.1 and the text's is 1, so a red of 1 in the last entry proves that the
    // text is drawn over its shade.
    const Drawn& text = drawn.back();
    EXPECT_NEAR(c.Alpha, text.DrawnColor.a, 1e-4f) << c.Label;
    EXPECT_EQ(1.0f, text.DrawnColor.r) << c.Label << ": the text itself comes last";
    Rect around = text.Ink;
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
      EXPECT_NEAR(shade.r, drawn[i].DrawnColor.r, 1e-4f) << c.Label;
      EXPECT_NEAR(shade.b, drawn[i].DrawnColor.b, 1e-4f) << c.Label;
      EXPECT_NEAR(c.Alpha, drawn[i].DrawnColor.a, 1e-4f) << c.Label << ": the shade fades with the text";
      around = {std::min(around.left, drawn[i].Ink.left), std::min(around.top, drawn[i].Ink.top),
                std::max(around.right, drawn[i].Ink.right), std::max(around.bottom, drawn[i].Ink.bottom)};
    }
    // The joined ink of the shade copies must reach more than one pixel past the text on all four
    // sides; a plain drop shadow would fail on two of them.
    EXPECT_LT(around.left, text.Ink.left - 1) << c.Label;
    EXPECT_LT(around.top, text.Ink.top - 1) << c.Label;
    EXPECT_GT(around.right, text.Ink.right + 1) << c.Label;
    EXPECT_GT(around.bottom, text.Ink.bottom + 1) << c.Label;
  }
  TextFX plain;
  MakeRising(plain);
  plain.ColorFrom = Color::Yellow;
  drawn.clear();
  plain.Draw();
  EXPECT_EQ(1u, drawn.size()) << "a text without a shade is drawn once";
  // The hook is global and its lambda refers to locals of this test, so it has to be removed
  // before they go.
  TextDrawnHook = nullptr;
}

TEST_F(TextDrawTest, ButtonWithTextDrawsItsImageThenItsText) {
  Texture image("button.png");
  // No image file is written for this texture, so its renderer id is set by hand.
  image.RendererId = 3;
  ButtonWithText button({100, 100}, {80, 40}, &image, &image);
  button.Draw();
  ASSERT_EQ(1u, Renderer.Draws.size()) << "an empty text draws only the image";
  button.Text = u"Play";
  button.Draw();
  // The first Draw left one entry. The second adds the image at index 1 and the text after it,
  // which makes more than two.
  EXPECT_GT(Renderer.Draws.size(), 2u);
  EXPECT_EQ("button.png", Renderer.Draws[1].TextureName);
  EXPECT_EQ(4, FontManagerPtr->Current);
  EXPECT_EQ(Color::Yellow, FontManagerPtr->CurrentFont()->FontColor) << "white keeps font 4's yellow";
}
