#include <vector>

#include "engine/platform/CursorFile.h"
#include "fuzz/FuzzTarget.h"

// The cursor file, read at each size the window asks for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  for (int side : {32, 48, 64, 96, 128}) {
    CursorImage image;
    ReadCursorFile(bytes, side, image);
  }
  return 0;
}
