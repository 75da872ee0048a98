#pragma once

#include <functional>
#include <string>

#include "engine/graphics/decoders/PixelBuffer.h"

// The pixels of one particle texture: rows of 4 bytes a pixel (R, G, B, A) packed at exactly the
// image width. Empty when the file is missing or can't be decoded.
struct ParticleImage {
  int Width = 0;
  int Height = 0;
  PixelBuffer Pixels;
};

// How the kit asks the game for the pixels of a texture file named in an effect file.
using ParticleImageLoader = std::function<ParticleImage(const std::string& fileName)>;
