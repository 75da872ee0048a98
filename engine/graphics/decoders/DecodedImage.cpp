/*
 * Works out a picture's texture size and readies its pixel buffer; SetSize must run first, since
 * PrepareRows computes from the sides it stores.
 */
#include "engine/graphics/decoders/DecodedImage.h"

#include <cstring>

#include "engine/graphics/PowerOfTwoSize.h"

bool DecodedImage::SetSize(int width, int height, bool supportsNpot) {
  Width = width;
  Height = height;
  TextureWidth = PowerOfTwoSize(width, supportsNpot);
  TextureHeight = PowerOfTwoSize(height, supportsNpot);
  return TextureWidth > 0 && TextureHeight > 0;
}

std::size_t DecodedImage::PrepareRows(int bytesPerPixel) {
  auto bytes = static_cast<std::size_t>(bytesPerPixel);
  std::size_t stride = static_cast<std::size_t>(TextureWidth) * bytes;
  std::size_t rowBytes = static_cast<std::size_t>(Width) * bytes;
  auto rows = static_cast<std::size_t>(Height);
  // Emptied first, so that a buffer which must grow copies none of its old bytes.
  Pixels.clear();
  Pixels.resize(stride * static_cast<std::size_t>(TextureHeight));
  // An RGBA row 300 pixels wide in a texture 512 wide has 1200 image bytes in a stride of 2048, so
  // 848 are zeroed.
  if (rowBytes < stride) {
    for (std::size_t row = 0; row < rows; ++row) std::memset(Pixels.data() + stride * row + rowBytes, 0, stride - rowBytes);
  }
  std::memset(Pixels.data() + stride * rows, 0, Pixels.size() - stride * rows);
  return stride;
}
