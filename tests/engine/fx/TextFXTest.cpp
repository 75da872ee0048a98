#include "engine/fx/TextFX.h"

#include <gtest/gtest.h>


#include "engine/EngineServices.h"
#include "engine/gui/ButtonWithText.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/DefaultFont.h"

namespace {

constexpr int FontCount = 5;

// Five fonts from the default font, so that fonts 3 and 4 with their preset colours exist.
class TextDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    Folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    Folders.Mount();
    FontManagerPtr->LoadFonts(std::vector<std::string>(FontCount, "DejaVuSans.ttf"));
  }

  static void MakeRising(TextFX& effect) {
    effect.Points = {{100, 200}, {100, 100}};
    effect.BuildControlPoints();
    effect.TimeLeft = effect.Duration = 1000;
    effect.Text = u"+30";
  }

  MountedFolders Folders;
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
  const Case cases[] = {
      {0, Color::Red, "at the start"},
      {700, Color::Red, "at seventy percent"},
      {850, {0.5f, 0, 0.5f, 0.5f}, "half-way through the change"},
      {1000, {0, 0, 1, 0}, "at the end"},
  };
  for (const Case& c : cases) {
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
  effect.Draw();
  EXPECT_EQ(Color::Grey, FontManagerPtr->CurrentFont()->FontColor) << "font 3 presets grey";
  EXPECT_EQ(3, FontManagerPtr->Current);
}

TEST_F(TextDrawTest, ButtonWithTextDrawsItsImageThenItsText) {
  Texture image("button.png");
  image.RendererId = 3;
  ButtonWithText button({100, 100}, {80, 40}, &image, &image);
  button.Draw();
  ASSERT_EQ(1u, Renderer.Draws.size()) << "an empty text draws only the image";
  button.Text = u"Play";
  button.Draw();
  EXPECT_GT(Renderer.Draws.size(), 2u);
  EXPECT_EQ("button.png", Renderer.Draws[1].TextureName);
  EXPECT_EQ(4, FontManagerPtr->Current);
  EXPECT_EQ(Color::Yellow, FontManagerPtr->CurrentFont()->FontColor) << "white keeps font 4's yellow";
}
