#include "engine/fx/stb/StbImageDecoder.h"

#include <stb_image.h>

#include <limits>

#include "engine/graphics/decoders/PictureLimits.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr int RgbaChannels = 4;

// stb_image as Debian ships it reads past the end of its own buffer when it turns a 16-bit PGM or
// PPM into four channels; no particle texture of ours is one.
bool IsSixteenBitPortableAnymap(const std::uint8_t* bytes, std::size_t size) {
  bool anymap = size >= 2 && bytes[0] == 'P' && (bytes[1] == '5' || bytes[1] == '6');
  return anymap && stbi_is_16_bit_from_memory(bytes, static_cast<int>(size));
}

}  // namespace

bool DecodeImageStb(const std::uint8_t* bytes, std::size_t size, ParticleImage& out) {
  if (!bytes || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(bytes, static_cast<int>(size), &width, &height, &channels)) return false;
  if (!IsAcceptedPictureSize("DecodeImageStb", width, height, size)) return false;
  if (IsSixteenBitPortableAnymap(bytes, size)) {
    DebugLog("DecodeImageStb: a 16-bit portable anymap is refused\n");
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, RgbaChannels);
  if (!pixels) return false;
  out.Width = width;
  out.Height = height;
  out.Pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * RgbaChannels);
  stbi_image_free(pixels);
  return true;
}
