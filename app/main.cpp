#include <cstdio>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/state/GlowstoneTrekGame.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

int main() {
  InstallMetaServices();
  InstallSocialHooks();
  GameStartup->InstallEffects();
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
