#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/fx/particles/ParticleImage.h"

// Decodes an image file of any format stb_image knows (PNG, JPEG, BMP, TGA...) to 4 bytes a pixel,
// the format taken from the content. False, and out untouched, when it can't.
bool DecodeImageStb(const std::uint8_t* bytes, std::size_t size, ParticleImage& out);
