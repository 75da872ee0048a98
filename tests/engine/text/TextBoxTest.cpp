/*
 * Fits texts into boxes with a real font and measures the result with the same font manager, so
 * the font must be loaded before any box is made. Fit returns the text with its line breaks and
 * the scale to draw it at. The cases separate the two means of fitting: breaking into lines for
 * the width, and a smaller scale for the height.
 */
#include "engine/text/TextBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/text/SplitTextLines.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/DefaultFont.h"
#include "tests/support/MountedFolders.h"

namespace {

class TextBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallRecordingRenderer(1024, 768, true);
    Folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
    Folders.Mount();
    ASSERT_TRUE(Graphics.Init());
    FontManagerPtr->LoadFonts({"DejaVuSans.ttf"});
  }

  // Measures the box as it would be drawn, with its own scale and breaks.
  static void Measure(const TextBox& box, float& width, float& height) {
    FontManagerPtr->MeasureText(box.Scale, box.Lines, width, height);
  }

  MountedFolders Folders;
};

TEST_F(TextBoxTest, BreaksAtBlanksToFitTheWidthAndShrinksOnlyWhenTheHeightAsksIt) {
  const std::u16string sentence = u"Boosters help you through a level. This one is free: click it, then press Play.";
  struct Case {
    const char* Label;
    std::u16string Text;
    float Width, Height, LargestScale;
    // 0: more than one.
    std::size_t Lines;
    // Whether the scale must end up below LargestScale; if not, it must equal it.
    bool Shrunk;
  } cases[] = {
      {"a short text keeps its size on one line", u"Level 7", 400, 200, 0.5f, 1, false},
      {"a long one breaks into lines at its size", sentence, 400, 400, 0.4f, 0, false},
      {"a box too low shrinks it", sentence, 400, 60, 0.4f, 0, true},
      {"its own breaks are kept", u"Out of moves\nYour goal so far", 800, 400, 0.4f, 2, false},
  };
  for (const Case& c : cases) {
    TextBox box = TextBox::Fit(c.Text, c.Width, c.Height, c.LargestScale);
    float width = 0;
    float height = 0;
    Measure(box, width, height);
    EXPECT_LE(width, c.Width) << c.Label;
    // The height may go 5 percent over the limit, for example 63 for a box 60 high.
    EXPECT_LE(height, c.Height * 1.05f) << c.Label;
    if (c.Shrunk) {
      EXPECT_LT(box.Scale, c.LargestScale) << c.Label;
    } else {
      EXPECT_FLOAT_EQ(box.Scale, c.LargestScale) << c.Label;
      std::vector<std::u16string> lines;
      // Counts the lines with the engine's own splitter, which leaves out empty ones.
      SplitTextLines(box.Lines, lines);
      if (c.Lines == 0) {
        EXPECT_GT(lines.size(), 1u) << c.Label;
      } else {
        EXPECT_EQ(lines.size(), c.Lines) << c.Label;
      }
    }
  }
}

}  // namespace
