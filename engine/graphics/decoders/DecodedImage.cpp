#include "engine/graphics/decoders/DecodedImage.h"

#include "engine/graphics/PowerOfTwoSize.h"

bool DecodedImage::SetSize(int width, int height, bool supportsNpot) {
  Width = width;
  Height = height;
  TextureWidth = PowerOfTwoSize(width, supportsNpot);
  TextureHeight = PowerOfTwoSize(height, supportsNpot);
  return TextureWidth > 0 && TextureHeight > 0;
}
