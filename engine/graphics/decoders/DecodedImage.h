#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/PixelFormat.h"

// What a decoder gives back. Width and height are the image's as soon as the header has been
// read (they stay as preset when it could not be); Pixels is empty when nothing was decoded.
// Pixels hold the image rows at the stride of the padded texture width, the padding zeroed.
struct DecodedImage {
  int Width = 0;
  int Height = 0;
  int TextureWidth = 0;
  int TextureHeight = 0;
  PixelFormat Format = PixelRgba;
  int MipmapCount = 0;
  std::vector<std::uint8_t> Pixels;
  // Set by the caller: the decoder reads the header only (sizes, format, mipmaps) and leaves
  // Pixels empty, for a renderer that never shows them.
  bool SizeOnly = false;

  // Sets the image and padded sizes; false when a padded side is 0 (the image is too large).
  bool SetSize(int width, int height, bool supportsNpot);
};
