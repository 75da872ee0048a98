#include "engine/graphics/decoders/ImageDecoders.h"
#include "fuzz/FuzzTarget.h"

// A WebP picture, as the texture loader decodes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Decoded as for a renderer that pads textures to powers of two, and for one that takes any size.
  for (bool supportsNpot : {false, true}) {
    DecodedImage image;
    DecodeWebp(data, size, supportsNpot, image);
  }
  return 0;
}
