#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/SteppingClock.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"

namespace {

// Test infrastructure, not a game option: with this set to a number of milliseconds every read
// of the frame clock moves it on by that much, so a run repeats frame for frame whatever the
// machine's speed.
constexpr const char* FixedFrameVariable = "GLOWSTONETREK_FIXED_FRAME_MS";
// Test infrastructure too: with this set to N only every N-th frame is drawn, so that a long run
// on a software renderer spends its time playing rather than drawing.
constexpr const char* DrawEveryVariable = "GLOWSTONETREK_DRAW_EVERY";
constexpr std::int64_t MicrosecondsPerMs = 1000;

// The variable's value when it holds a positive number, else 0.
long PositiveSetting(const char* variable) {
  const char* value = std::getenv(variable);
  long number = value ? std::strtol(value, nullptr, 10) : 0;
  return number > 0 ? number : 0;
}

std::unique_ptr<SteppingClock> FixedFrameClock() {
  long ms = PositiveSetting(FixedFrameVariable);
  return ms ? std::make_unique<SteppingClock>(ms * MicrosecondsPerMs) : nullptr;
}

// The game as the main loop calls it, drawing one frame of every DrawEvery.
class PacedGame : public GameFunctions {
 public:
  PacedGame(GlowstoneTrekGame& game, long drawEvery) : Game(game), DrawEvery(drawEvery) {}

  void StartGame() override { Game.StartGame(); }
  void UpdateFrame() override { Game.UpdateFrame(); }
  void RenderFrame() override {
    if (Frame++ % DrawEvery == 0) Game.RenderFrame();
  }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

 private:
  GlowstoneTrekGame& Game;
  long DrawEvery;
  long Frame = 0;
};

}  // namespace

int main() {
  InstallGameServices();
  std::unique_ptr<SteppingClock> fixedClock = FixedFrameClock();
  if (fixedClock) GameFrameClock = FrameClock(fixedClock.get());
  PlatformSDL2 platform;
  if (!platform.Init()) {
    std::fprintf(stderr,
                 "GlowstoneTrek: no display to open a window on (%s); to run without one: "
                 "xvfb-run -s '-screen 0 1280x1024x24' ./glowstonetrek\n",
                 platform.Error());
    return 1;
  }
  Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
  GlowstoneTrekGame game;
  // On the fixed frame clock a run's time is its own, so its frames come as fast as they can.
  bool paceFrames = !fixedClock;
  if (long drawEvery = PositiveSetting(DrawEveryVariable)) {
    PacedGame paced(game, drawEvery);
    RunGame(platform, paced, paceFrames);
  } else {
    RunGame(platform, game, paceFrames);
  }
  return game.ExitCode();
}
