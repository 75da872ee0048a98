#include <string>

#include "fuzz/FuzzTarget.h"
#include "tools/artbuild/ArtManifest.h"

// The art manifest of the data build (plain text), read as the art tool reads it, and a texture
// looked up by name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ArtManifest manifest;
  std::string error;
  if (ReadArtManifest(std::string(reinterpret_cast<const char*>(data), size), manifest, error)) {
    manifest.FindTexture("meadow_1.png");
  }
  return 0;
}
