#include <cstdio>

#include "app/StandInGame.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "meta/MetaServices.h"

int main() {
  InstallMetaServices();
  PlatformSDL2 platform;
  if (!platform.Init()) {
    std::fprintf(stderr,
                 "GlowstoneTrek: no display to open a window on (%s); to run without one: "
                 "xvfb-run -s '-screen 0 1280x1024x24' ./glowstonetrek\n",
                 platform.Error());
    return 1;
  }
  StandInGame game;
  return RunGame(platform, game);
}
