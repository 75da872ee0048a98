/*
 * Judges the size a picture header claims in three steps, logging each refusal: the single sides,
 * then the pixels against what the file's bytes could hold, then against the fixed limit.
 */
#include "engine/graphics/decoders/PictureLimits.h"

#include <cinttypes>

#include "engine/platform/DebugLog.h"

namespace {

void LogTooLarge(const char* decoder, std::uint64_t width, std::uint64_t height) {
  DebugLog("%s: a picture of %" PRIu64 " x %" PRIu64 " is larger than the game takes\n", decoder, width, height);
}

}  // namespace

bool IsAcceptedPictureSize(const char* decoder, std::uint64_t width, std::uint64_t height, std::size_t fileSize) {
  // Sides checked alone first, so that their product cannot overflow.
  if (width > LargestPicturePixels || height > LargestPicturePixels) {
    LogTooLarge(decoder, width, height);
    return false;
  }
  // Saturates instead of wrapping. A file of 1000 bytes may claim 2,048,000 pixels, so 1024 x 1024
  // passes and 2048 x 1024 does not.
  std::uint64_t holdable = fileSize > UINT64_MAX / MostPixelsPerFileByte
                              ? UINT64_MAX
                              : static_cast<std::uint64_t>(fileSize) * MostPixelsPerFileByte;
  // Neither side exceeds 2^24 here, so the product stays within 2^48.
  if (width * height > holdable) {
    DebugLog("%s: a file of %zu bytes can't hold a picture of %" PRIu64 " x %" PRIu64 "\n", decoder, fileSize, width,
             height);
    return false;
  }
  if (width * height > LargestPicturePixels) {
    LogTooLarge(decoder, width, height);
    return false;
  }
  return true;
}
