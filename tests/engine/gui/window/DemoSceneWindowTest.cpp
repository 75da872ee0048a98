#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "tests/engine/gui/demo/DemoClicks.h"
#include "tests/engine/gui/demo/DemoGame.h"
#include "tests/engine/gui/demo/PngFiles.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr int ClickFrame = 5;
// Long enough for the hand-over to the dialog, short enough for the sparks to fly still.
constexpr int ReadBackFrame = 20;
constexpr const char* FramePng = GLOWSTONETREK_TEST_ARTEFACT_DIR "/demo-scene-frame.png";

struct Frame {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
  bool Shows(int x, int y, const DemoColor& color) const {
    const std::uint8_t* p = At(x, y);
    auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    return near(p[0], color.r) && near(p[1], color.g) && near(p[2], color.b);
  }
  int WhitePixelsIn(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const std::uint8_t* p = At(x, y);
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++count;
      }
    }
    return count;
  }
  // Particles are added onto the background, so anything brighter than it in the area is one.
  int BrightPixelsIn(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const std::uint8_t* p = At(x, y);
        if (p[0] + p[1] + p[2] > 3 * 120) ++count;
      }
    }
    return count;
  }
};

// SDL unloads Mesa's OpenGL driver when its video ends, and the driver leaves a few allocations
// behind that the leak checker can then no longer place; the platform therefore stays for the
// whole run.
PlatformSDL2& LastingPlatform() {
  static PlatformSDL2* platform = new PlatformSDL2;
  return *platform;
}

}  // namespace

TEST(DemoSceneWindowTest, RealWindowShowsTheButtonTheDialogAndTheParticles) {
  PlatformSDL2& platform = LastingPlatform();
  if (!platform.Init()) GTEST_SKIP() << "no display: " << platform.Error();
  TemporaryFolder workingFolder;
  WriteDemoData((std::filesystem::path(workingFolder.Path()) / "data").string());
  ScopedWorkingFolder inWorkingFolder(workingFolder.Path());

  DemoGame game;
  auto renderer = std::make_unique<RendererGLSDL2>();
  RendererGLSDL2& gl = *renderer;
  Graphics.UseRenderer(std::move(renderer));
  Frame frame;
  Point buttonCentre;
  game.Script = [&game](int number) {
    if (number == ClickFrame) ClickAt(game, game.Menu.PlayButton->CenterX, game.Menu.PlayButton->CenterY);
  };
  game.AfterDraw = [&frame, &buttonCentre, &game, &gl](int number) {
    if (number != ReadBackFrame) return;
    // Read now: the game's shutdown deletes the button.
    buttonCentre = {game.Menu.PlayButton->CenterX, game.Menu.PlayButton->CenterY};
    frame.Width = static_cast<int>(Graphics.ScreenWidth);
    frame.Height = static_cast<int>(Graphics.ScreenHeight);
    gl.ReadFrame(frame.Pixels);
    QuitGame();
  };
  EXPECT_EQ(0, RunGame(platform, game));

  ASSERT_FALSE(frame.Pixels.empty()) << "no frame was drawn";
  std::filesystem::create_directories(GLOWSTONETREK_TEST_ARTEFACT_DIR);
  EXPECT_TRUE(WriteRgbaPng(FramePng, frame.Width, frame.Height, frame.Pixels)) << FramePng;
  ASSERT_EQ(&game.Dialog, CurrentScene) << "the click opened the dialog";

  // Layouts are designed on 1536 units over the smaller side of the window.
  float unit = std::min(frame.Width, frame.Height) / 1536.0f;
  auto px = [unit](float designUnits) { return static_cast<int>(designUnits * unit); };
  EXPECT_TRUE(frame.Shows(px(240), px(1140), DemoColors::Play)) << "the play button, frozen beneath the dialog";
  EXPECT_TRUE(frame.Shows(frame.Width / 2, frame.Height / 2 - px(200), DemoColors::Dialog)) << "the dialog frame";
  EXPECT_TRUE(frame.Shows(frame.Width / 2, frame.Height / 2 + px(200), DemoColors::Close)) << "its close button";
  EXPECT_TRUE(frame.Shows(frame.Width - 5, frame.Height - 5, DemoColors::Background)) << "the menu beneath";
  int trailTop = static_cast<int>(Graphics.ScreenHeight / 6) - px(60);
  EXPECT_GT(frame.BrightPixelsIn(0, trailTop, frame.Width / 2, trailTop + px(120)), 20) << "the particle trail";
  // The text starts 60 pixels above the button and rises 160 over a second; a quarter has passed.
  int textX = static_cast<int>(buttonCentre.x);
  int textY = static_cast<int>(buttonCentre.y - 60 - 160 * 0.25f);
  EXPECT_GT(frame.WhitePixelsIn(textX - 50, textY - 40, textX + 50, textY + 40), 20) << "the rising text";
  GUIRegistryInstance.DeleteAll();
  CurrentScene = PendingScene = nullptr;
}
