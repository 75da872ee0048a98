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
