/*
 * Supplies the particle kit with decoded pixels, trying a WebP file first and the named file
 * second. Both helpers take the bytes from the file system and report failure by returning false,
 * which the loader turns into the next attempt or an empty image.
 */
#include "engine/fx/LoadParticleTexture.h"

#include "engine/EngineServices.h"
#include "engine/fx/stb/StbImageDecoder.h"
#include "engine/graphics/decoders/DecodedImage.h"
#include "engine/graphics/decoders/ImageDecoders.h"
#include "engine/text/StringUtilities.h"

namespace {

// The kit reads rows at exactly the image width, so the WebP decoder must not pad them.
constexpr bool UnpaddedRows = true;

bool DecodeWebpFile(const std::string& name, ParticleImage& out) {
  std::vector<std::uint8_t> bytes = FileSystemInstance.TakeFileBytes(name);
  if (bytes.empty()) return false;
  DecodedImage image;
  if (!DecodeWebp(bytes.data(), bytes.size(), UnpaddedRows, image) || image.Pixels.empty()) return false;
  // Written only after decoding succeeded, so a failed attempt hands an untouched image to the
  // fallback.
  out.Width = image.Width;
  out.Height = image.Height;
  out.Pixels = std::move(image.Pixels);
  return true;
}

bool DecodeOtherFile(const std::string& name, ParticleImage& out) {
  std::vector<std::uint8_t> bytes = FileSystemInstance.TakeFileBytes(name);
  return DecodeImageStb(bytes.data(), bytes.size(), out);
}

}  // namespace

ParticleImage LoadParticleTexture(const std::string& fileName) {
  ParticleImage image;
  // For "spark.png" this tries "spark.webp" first.
  if (DecodeWebpFile(ReplaceExtension(fileName, ".webp"), image)) return image;
  // A fresh image is returned, so nothing a failed decoder may have written gets out.
  if (!DecodeOtherFile(fileName, image)) return {};
  return image;
}
