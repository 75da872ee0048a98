/*
 * Two lookups with unlike defaults: recorded depth falls back to 32 bits, while upload size gives
 * 0 for the PVRTC formats and unknown values.
 */
#include "engine/graphics/PixelFormat.h"

int BitsPerPixel(PixelFormat format) {
  switch (format) {
    case PixelRgba4444:
      return 16;
    case PixelPvrtc2:
      return 2;
    case PixelPvrtc4:
      return 4;
    case PixelAlpha:
      return 8;
    // PixelRgb lands here too, so it records 32, not 24.
    default:
      return 32;
  }
}

int BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelRgb:
    case PixelRgbToo:
      return 3;
    case PixelRgba:
      return 4;
    case PixelRgba4444:
      return 2;
    case PixelAlpha:
      return 1;
    default:
      return 0;
  }
}
