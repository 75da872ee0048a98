#include "engine/graphics/decoders/ImageDecoders.h"
#include "fuzz/FuzzTarget.h"

// A PVR picture with either header, as the texture loader tells them apart and decodes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Decoded as for a renderer that pads textures to powers of two, and for one that takes any size.
  for (bool supportsNpot : {false, true}) {
    DecodedImage image;
    if (IsPvr3(data, size)) {
      DecodePvr3(data, size, supportsNpot, image);
    } else {
      DecodePvr(data, size, supportsNpot, image);
    }
  }
  return 0;
}
