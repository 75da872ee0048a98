/*
 * Checks the window's size, full screen switching and cursor on a headless platform, whose screen,
 * display modes and failures are set by the test. The Window constructor already reads the screen
 * size and creates the window, so those settings must be made before it is built. Afterwards the
 * tests compare the window's own idea of its size with the rectangle, show commands and cursor
 * handles the platform recorded.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/support/CursorFileBuilder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr int Caption = HeadlessPlatform::CaptionHeight;
constexpr int Border = HeadlessPlatform::BorderWidth;

// Grows a client area to the outer rectangle of its window: a border on the left, right and
// bottom, and the caption alone at the top.
IntRect OuterOf(int left, int top, int width, int height) {
  return {left - Border, top - Caption, left + width + Border, top + height + Border};
}

void ExpectRect(const IntRect& actual, const IntRect& expected, const char* label) {
  EXPECT_EQ(actual.Left, expected.Left) << label;
  EXPECT_EQ(actual.Top, expected.Top) << label;
  EXPECT_EQ(actual.Right, expected.Right) << label;
  EXPECT_EQ(actual.Bottom, expected.Bottom) << label;
}

}  // namespace

TEST(Window, WindowedSizeFollowsTheScreen) {
  // The usual size is 80 percent of the screen, cut to whole pixels: 1366 x 768 gives 1092.8 x
  // 614.4, so 1092 x 614. A 1280 x 1024 screen would give a height of 819 by that rule but gets
  // 1024 x 768, and both dimensions must match for that.
  struct Case {
    const char* Label;
    int ScreenWidth, ScreenHeight;
    int ClientWidth, ClientHeight;
  } cases[] = {
      {"1280 x 1024 has its own size", 1280, 1024, 1024, 768},
      {"full HD at 80 percent", 1920, 1080, 1536, 864},
      {"fractions are cut", 1366, 768, 1092, 614},
      {"1280 x 800 is not the special case", 1280, 800, 1024, 640},
  };
  for (const Case& c : cases) {
    HeadlessPlatform platform;
    platform.ScreenWidth = c.ScreenWidth;
    platform.ScreenHeight = c.ScreenHeight;
    Window window(platform);
    EXPECT_EQ(window.ClientWidth, c.ClientWidth) << c.Label;
    EXPECT_EQ(window.ClientHeight, c.ClientHeight) << c.Label;
    // It is the client area that is centred, not the outer window: on 1920 x 1080 it starts at
    // 192, 108, and caption and border are added outside that.
    int left = (c.ScreenWidth - c.ClientWidth) / 2;
    int top = (c.ScreenHeight - c.ClientHeight) / 2;
    ExpectRect(window.WindowedRect, OuterOf(left, top, c.ClientWidth, c.ClientHeight), c.Label);
    // First shown at 10, 10 with the outer size.
    IntRect first{10, 10, 10 + window.WindowedRect.Width(), 10 + window.WindowedRect.Height()};
    ExpectRect(platform.OuterRect, first, c.Label);
  }
}

TEST(Window, FullScreenTakesTheBestModeAndReturnsCentred) {
  HeadlessPlatform platform;
  // The 24-bit mode is the largest and still loses, as colour depth counts before size. Among the
  // 32-bit modes the greater height decides between the two widths of 1920, and the mode listed
  // twice does no harm.
  platform.Modes = {{16, 2560, 1440}, {32, 800, 600}, {32, 1920, 1080}, {32, 1920, 1200},
                    {24, 3840, 2160}, {32, 1920, 1200}};
  Window window(platform);
  window.SetFullscreen(true);
  EXPECT_TRUE(platform.InFullscreen);
  EXPECT_EQ(platform.FullscreenMode.BitsPerPixel, 32);
  EXPECT_EQ(platform.FullscreenMode.Width, 1920);
  EXPECT_EQ(platform.FullscreenMode.Height, 1200);
  EXPECT_EQ(window.ClientWidth, 1920);
  EXPECT_EQ(window.ClientHeight, 1200);
  EXPECT_EQ(platform.Shows.back(), WindowShow::Maximised);

  window.SetFullscreen(false);
  EXPECT_FALSE(platform.InFullscreen);
  ExpectRect(platform.OuterRect, OuterOf(192, 108, 1536, 864), "centred after full screen");
  EXPECT_EQ(platform.Shows.back(), WindowShow::Restored);

  std::size_t shows = platform.Shows.size();
  window.SetFullscreen(false);
  EXPECT_EQ(platform.Shows.size(), shows) << "setting the same mode again does nothing";
}

TEST(Window, AFullScreenSwitchThatDoesNotTakeKeepsTheSizeTheWindowHas) {
  HeadlessPlatform platform;
  platform.ScreenWidth = 1280;
  platform.ScreenHeight = 1024;
  platform.Modes = {{32, 1280, 1024}};
  // The platform accepts the request but leaves the window as it was. Fullscreen then records what
  // was asked for, while the client size follows what the window really has.
  platform.FullscreenTakes = false;
  Window window(platform);
  window.SetFullscreen(true);
  EXPECT_TRUE(window.Fullscreen);
  EXPECT_EQ(window.ClientWidth, 1024) << "laid out for the window, not for the screen";
  EXPECT_EQ(window.ClientHeight, 768);

  // The window learns of the new size only when ReadClientSize is called; its result tells whether
  // the size differs from the one held.
  platform.DrawnWidth = 1280;
  platform.DrawnHeight = 1024;
  EXPECT_TRUE(window.ReadClientSize()) << "a window manager that gives in later";
  EXPECT_EQ(window.ClientWidth, 1280);
  EXPECT_FALSE(window.ReadClientSize()) << "the same size again is no change";

  window.SetFullscreen(false);
  // The windowed size is kept apart from the size just read: (1280 - 1024) / 2 and (1024 - 768) /
  // 2 both give 128.
  ExpectRect(platform.OuterRect, OuterOf(128, 128, 1024, 768), "centred after full screen");
  EXPECT_EQ(window.ClientWidth, 1024);
  EXPECT_EQ(window.ClientHeight, 768);
}

TEST(Window, CursorSizeForTile) {
  // The pairs sit on both sides of the steps: 64 still gives 32 and 65 gives 48, 192 still gives
  // 96 and 193 gives 128. The smallest cursor may be larger than its tile, as 30 gives 32.
  struct Case {
    int TileSize;
    int CursorSize;
  } cases[] = {{30, 32}, {64, 32}, {65, 48}, {78, 48}, {96, 48}, {128, 64},
               {156, 96}, {192, 96}, {193, 128}, {300, 128}};
  for (const Case& c : cases) {
    EXPECT_EQ(Window::CursorSizeForTile(c.TileSize), c.CursorSize) << "tile " << c.TileSize;
  }
}

class WindowCursor : public testing::Test {
 protected:
  void WriteCursorFile() { Folder.WriteFile(Window::CursorFilePath, CursorFileBuilder{{{32}, {64}}}.Bytes()); }

  // Must be declared before Working, which enters it. Members are destroyed in reverse order, so
  // Working goes before the folder does.
  TemporaryFolder Folder;
  ScopedWorkingFolder Working{Folder.Path()};
  HeadlessPlatform Platform;
};

TEST_F(WindowCursor, CustomCursorLoadsOnceAndSwitchesWithTheArrow) {
  WriteCursorFile();
  Window window(Platform);
  window.SetCustomCursor(true);
  ASSERT_EQ(Platform.CursorLoads.size(), 1u);
  EXPECT_EQ(Platform.CursorLoads[0].Size, 32);
  EXPECT_NE(Platform.ShownCursor, Platform.ArrowCursor());
  // Kept to show below that switching back on reuses this very handle.
  CursorHandle custom = Platform.ShownCursor;

  window.SetCustomCursor(false);
  EXPECT_EQ(Platform.ShownCursor, Platform.ArrowCursor());
  window.SetCustomCursor(true);
  EXPECT_EQ(Platform.ShownCursor, custom);
  EXPECT_EQ(Platform.CursorLoads.size(), 1u) << "loaded once";
}

TEST_F(WindowCursor, NewSizeReloadsAndShowsTheCursorEvenWhenOff) {
  WriteCursorFile();
  Window window(Platform);
  window.SetCustomCursor(false);
  // Switching the cursor off loaded nothing, so this call makes the first load, and it shows the
  // result although the custom cursor is off.
  window.SetCursorSize(48);
  ASSERT_EQ(Platform.CursorLoads.size(), 1u);
  EXPECT_EQ(Platform.CursorLoads[0].Size, 48);
  EXPECT_NE(Platform.ShownCursor, Platform.ArrowCursor());

  window.SetCursorSize(48);
  EXPECT_EQ(Platform.CursorLoads.size(), 1u) << "same size: nothing";
  window.SetCursorSize(96);
  EXPECT_EQ(Platform.LiveCursors, 1) << "the old cursor is destroyed";
}

TEST_F(WindowCursor, MissingCursorFileKeepsTheCurrentCursor) {
  // No cursor file has been written in this test, so each attempt to load one fails. The requested
  // size is still remembered.
  Window window(Platform);
  Platform.ShownCursor = Platform.ArrowCursor();
  window.SetCustomCursor(true);
  EXPECT_EQ(Platform.ShownCursor, Platform.ArrowCursor());
  window.SetCursorSize(64);
  EXPECT_EQ(window.CursorSize, 64);
  EXPECT_EQ(Platform.ShownCursor, Platform.ArrowCursor());
}

TEST(Window, FailedCreationIsLoggedAndTheWindowLivesOn) {
  HeadlessPlatform platform;
  platform.FailWindowCreation = true;
  testing::internal::CaptureStderr();
  {
    // The inner block makes the window's destructor run while stderr is still captured. The exact
    // comparison afterwards thus proves that neither the full screen switch nor the destruction of
    // a window without a handle adds a message.
    Window window(platform);
    EXPECT_FALSE(window.Handle);
    window.SetFullscreen(true);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Window: Window Creation Error!\n");
}
