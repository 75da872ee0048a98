/*
 * Checks the scrolling credits list on its own, without a scene. A text file and one picture go
 * into mounted folders, the control reads them into a fixed clip, and the tests compare its lines'
 * sizes, places and scroll offset with numbers worked out by hand. Loaded does the steps in order,
 * file first and update last, so a test starts with lines already placed. The offset is 0 at the
 * top and turns negative as the lines rise.
 */
#include "meta/menus/CreditsControl.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ImageEncoders.h"

namespace {

// The clip of a 1024 x 768 screen's credits: 500 pixels wide, 300 high.
constexpr Rect Clip{100, 50, 600, 350};

class CreditsControlTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::uint8_t> png = EncodePng(200, 50, 4, SolidPixels(200, 50, {200, 100, 50, 255}));
    Folders.Data.WriteFile("banner.png", std::string(png.begin(), png.end()));
    // Set before any load, because a text line's height comes from this global: 0.75 of 80 gives
    // the 60 pixels used throughout.
    TileSize = 80;
  }

  // Stored as the data build stores it: UTF-16 little-endian behind its byte-order mark.
  void WriteCredits(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    // The low byte goes first, as the mark FF FE announces: 'A', 0x0041, is written as 41 00.
    for (char16_t unit : text) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    Folders.Data.WriteFile("credits.txt", bytes);
  }

  CreditsControl& Loaded(const std::u16string& text) {
    WriteCredits(text);
    StartRecordingTextures(Folders);
    Credits.Load();
    Credits.Update();
    return Credits;
  }

  // Declared before the control, so it is destroyed after it.
  MountedFolders Folders;
  CreditsControl Credits{Clip};
};

// Four of the five lines count, since the fifth lacks its line feed. The banner is 200 by 50, so a
// width of 495 gives 495 / 4 = 123.75 in height. The tops follow from the clip's 50: 50 + 123.75 =
// 173.75, then two lines of 60 lead to 293.75. The scale of 1.5 leaves its line's height at 60.
TEST_F(CreditsControlTest, LinesStackAtTheirHeightsAndTheLastOneNeedsItsLineFeed) {
  Loaded(u"banner.png\n%1.5 Title\n\nplain\nno line feed");
  ASSERT_EQ(Credits.Lines.size(), 4u);
  EXPECT_FLOAT_EQ(Credits.Lines[0].Width, 495) << "0.99 of the clip";
  EXPECT_FLOAT_EQ(Credits.Lines[0].Height, 123.75f) << "the picture's own shape, 4 : 1";
  for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(Credits.Lines[i].Height, 60) << "0.75 of the 80-pixel tile, line " << i;
  EXPECT_FLOAT_EQ(Credits.Lines[1].Scale, 1.5f);
  EXPECT_EQ(Credits.Lines[2].Text, u"") << "an empty line takes its place too";
  EXPECT_FLOAT_EQ(Credits.Lines[0].Y, 50);
  EXPECT_FLOAT_EQ(Credits.Lines[1].Y, 173.75f);
  EXPECT_FLOAT_EQ(Credits.Lines[3].Y, 293.75f);
  EXPECT_FLOAT_EQ(Credits.Lines[3].X, 100);
}

// The picture now takes the whole 400 instead of 0.99 of the width, and 400 / 4 makes it 100 high.
// The offset of -20 is dropped.
TEST_F(CreditsControlTest, ANewRectGivesTheLinesItsFullWidthFromTheTop) {
  Loaded(u"banner.png\nline\n");
  Credits.ScrollOffset = -20;
  Credits.SetRect({0, 0, 400, 300});
  EXPECT_FLOAT_EQ(Credits.Lines[0].Width, 400);
  EXPECT_FLOAT_EQ(Credits.Lines[0].Height, 100);
  EXPECT_FLOAT_EQ(Credits.ScrollOffset, 0);
}

// The lowest offset is the clip's height less the lines' total: 300 - 600 = -300.
TEST_F(CreditsControlTest, TheScrollStaysBetweenTheTopAndTheEndOfTheLines) {
  // Ten text lines of 60 pixels: 600 in a clip of 300.
  Loaded(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  struct Case {
    float Offset;
    float Clamped;
  };
  const Case cases[] = {{25, 0}, {0, 0}, {-120, -120}, {-300, -300}, {-301, -300}, {-5000, -300}};
  for (const Case& c : cases) {
    Credits.ScrollOffset = c.Offset;
    Credits.ClampScroll();
    EXPECT_FLOAT_EQ(Credits.ScrollOffset, c.Clamped) << c.Offset;
  }
}

// Two lines take 120 of the 300 pixels, so 300 - 120 is positive and no negative offset is
// allowed.
TEST_F(CreditsControlTest, CreditsShorterThanTheClipNeverScroll) {
  Loaded(u"one\ntwo\n");
  Credits.ScrollOffset = -50;
  Credits.ClampScroll();
  EXPECT_FLOAT_EQ(Credits.ScrollOffset, 0);
}

// Only vertical moves count: 300 to 260 gives -40, 260 to 200 another -60, together -100. The
// press at x = 50 is left of the clip, so the move after it must not bring the offset up from
// -300.
TEST_F(CreditsControlTest, ADragInsideScrollsByItsMovesAndNoTouchIsTaken) {
  Loaded(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  EXPECT_FALSE(Credits.TouchDown(300, 300));
  EXPECT_TRUE(Credits.Dragging);
  EXPECT_FALSE(Credits.TouchMove(300, 260));
  EXPECT_FALSE(Credits.TouchMove(310, 200));
  EXPECT_FLOAT_EQ(Credits.ScrollOffset, -100);
  EXPECT_TRUE(Credits.Moved);
  EXPECT_FALSE(Credits.TouchMove(310, -900));
  EXPECT_FLOAT_EQ(Credits.ScrollOffset, -300) << "clamped at the end";
  EXPECT_FALSE(Credits.TouchUp(310, -900));
  EXPECT_FALSE(Credits.Dragging);
  EXPECT_FALSE(Credits.TouchDown(50, 300)) << "outside the clip";
  Credits.TouchMove(50, 400);
  EXPECT_FLOAT_EQ(Credits.ScrollOffset, -300);
  Credits.TouchDown(600, 350);
  EXPECT_TRUE(Credits.Dragging) << "the clip's corner is inside";
}

TEST_F(CreditsControlTest, WithoutTheFileTheCreditsAreEmpty) {
  StartRecordingTextures(Folders);
  Credits.Load();
  EXPECT_TRUE(Credits.Lines.empty());
  Credits.ClampScroll();
  EXPECT_FLOAT_EQ(Credits.ScrollOffset, 0);
}

}  // namespace
