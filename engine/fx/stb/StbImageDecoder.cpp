#include "engine/fx/stb/StbImageDecoder.h"

#include <stb_image.h>

#include <limits>

#include "engine/graphics/decoders/PictureLimits.h"

namespace {

constexpr int RgbaChannels = 4;

}  // namespace

bool DecodeImageStb(const std::uint8_t* bytes, std::size_t size, ParticleImage& out) {
  if (!bytes || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(bytes, static_cast<int>(size), &width, &height, &channels)) return false;
  if (!IsAcceptedPictureSize("DecodeImageStb", width, height, size)) return false;
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, RgbaChannels);
  if (!pixels) return false;
  out.Width = width;
  out.Height = height;
  out.Pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * RgbaChannels);
  stbi_image_free(pixels);
  return true;
}
