#pragma once

#include "engine/platform/sdl/PlatformSDL2.h"

// The SDL platform telling the game its screen is 1600 x 900, so that the game's window is the
// 1280 x 720 one the benchmarks measure, on whatever Xvfb screen it runs (1280 x 1024 included,
// which would give a 1024 x 768 window).
class BenchmarkPlatform : public PlatformSDL2 {
 public:
  static constexpr int ScreenWidth = 1600;
  static constexpr int ScreenHeight = 900;

  void ScreenSize(int& width, int& height) override {
    width = ScreenWidth;
    height = ScreenHeight;
  }
};

// A first launch's settings (written scrambled, as the game keeps them) that keep the game in that
// window: full screen would cover whatever screen Xvfb has.
inline constexpr const char* WindowedFirstLaunchSettings = "FullScreen=0\nMoney={ 0, 0, 5, 1 }\n";
