#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/SteppingClock.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/state/GlowstoneTrekGame.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

namespace {

// Test infrastructure, not a game option: with this set to a number of milliseconds every read
// of the frame clock moves it on by that much, so a run repeats frame for frame whatever the
// machine's speed.
constexpr const char* FixedFrameVariable = "GLOWSTONETREK_FIXED_FRAME_MS";
constexpr std::int64_t MicrosecondsPerMs = 1000;

std::unique_ptr<SteppingClock> FixedFrameClock() {
  const char* value = std::getenv(FixedFrameVariable);
  if (!value) return nullptr;
  long ms = std::strtol(value, nullptr, 10);
  if (ms <= 0) return nullptr;
  return std::make_unique<SteppingClock>(ms * MicrosecondsPerMs);
}

}  // namespace

int main() {
  InstallMetaServices();
  InstallSocialHooks();
  InstallAutoTestHooks();
  GameStartup->InstallEffects();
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
  RunGame(platform, game);
  return game.ExitCode();
}
