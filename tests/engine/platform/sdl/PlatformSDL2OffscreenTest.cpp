#include "engine/platform/sdl/PlatformSDL2.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/sdl/PlatformSDL2TestSupport.h"

namespace {

// SDL's offscreen video driver opens windows that show nowhere and needs no display; no screen
// tells where its pointer is.
class PlatformSDL2OffscreenTest : public PlatformSDL2Test {
 protected:
  void SetUp() override {
    Driver = "offscreen";
    PlatformSDL2Test::SetUp();
  }
};

TEST_F(PlatformSDL2OffscreenTest, AClickBeforeAnyMotionLandsWhereItWasSent) {
  int screenWidth = 0;
  int screenHeight = 0;
  Platform.ScreenSize(screenWidth, screenHeight);
  // Centred, as the windowed game is: a place on the screen taken for one in the window shows.
  IntRect centred{screenWidth / 4, screenHeight / 4, screenWidth * 3 / 4, screenHeight * 3 / 4};
  ASSERT_TRUE(Platform.CreateMainWindow(centred)) << Platform.Error();
  Platform.ShowMainWindow(WindowShow::Normal);
  WindowEvent drained;
  while (PollPatiently(drained)) {
  }
  using Kind = WindowEvent::Kind;
  EXPECT_EQ(Translated(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6)), Expected(Kind::LeftDown, "at 5,6"));
  EXPECT_EQ(Translated(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 8)), Expected(Kind::LeftUp, "at 7,8"));
}

}  // namespace
