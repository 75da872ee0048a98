#pragma once

// A window's size and the name its kept pictures carry.
struct ScreenShape {
  const char* Name;
  int Width;
  int Height;
};

// The wide, the 4:3 and the tall screen, and the windowed clients of a 16:9, a 4:3 and a tall one.
inline constexpr ScreenShape EveryScreenShape[] = {{"1280x720", 1280, 720}, {"1024x768", 1024, 768},
                                                   {"768x1024", 768, 1024}, {"1024x576", 1024, 576},
                                                   {"819x614", 819, 614},   {"614x819", 614, 819}};
