#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/decoders/PixelBuffer.h"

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
  // A buffer handed in is reused: it only grows when a picture needs more than it holds.
  PixelBuffer Pixels;
  // Set by the caller: the decoder reads the header only (sizes, format, mipmaps) and leaves
  // Pixels empty, for a renderer that never shows them.
  bool SizeOnly = false;

  // Sets the image and padded sizes; false when a padded side is 0 (the image is too large).
  bool SetSize(int width, int height, bool supportsNpot);
  // Sizes Pixels for the padded texture and zeroes the padding only, for a decoder that then
  // writes every image row; returns the stride in bytes.
  std::size_t PrepareRows(int bytesPerPixel);
};
