/*
 * Turns a WebP file in memory into RGBA pixels. The size comes from the header alone and must be
 * accepted before any pixel is decoded, so a caller that wants only the size pays for no decoding.
 */
#include <webp/decode.h>

#include "engine/graphics/decoders/ImageDecoders.h"
#include "engine/graphics/decoders/PictureLimits.h"
#include "engine/platform/DebugLog.h"

namespace {
constexpr int RgbaBytes = 4;
}

bool DecodeWebp(const std::uint8_t* bytes, std::size_t size, bool supportsNpot, DecodedImage& image) {
  WebPBitstreamFeatures features;
  if (!bytes || WebPGetFeatures(bytes, size, &features) != VP8_STATUS_OK) {
    DebugLog("DecodeWebp: not a WebP image\n");
    return false;
  }
  if (!IsAcceptedPictureSize("DecodeWebp", features.width, features.height, size)) return false;
  if (!image.SetSize(features.width, features.height, supportsNpot)) {
    DebugLog("DecodeWebp: image of %d x %d is too large\n", features.width, features.height);
    return false;
  }
  image.Format = PixelRgba;
  if (image.SizeOnly) return true;
  auto stride = static_cast<int>(image.PrepareRows(RgbaBytes));
  if (!WebPDecodeRGBAInto(bytes, size, image.Pixels.data(), image.Pixels.size(), stride)) {
    DebugLog("DecodeWebp: the image data is damaged\n");
    // Rows written before the damage was met are dropped, so no half-filled picture is left
    // behind.
    image.Pixels.clear();
    return false;
  }
  return true;
}
