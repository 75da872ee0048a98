#pragma once

// Which channels draws write.
enum ColorMask : int {
  MaskRgb = 0,
  MaskAlpha = 1,
  MaskNothing = 2,
  MaskRgba = 3,
};
