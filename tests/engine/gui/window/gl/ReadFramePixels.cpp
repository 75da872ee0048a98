/*
 * Copies the OpenGL back buffer into memory and turns it the right way up. It needs a current
 * context and must run before the buffers are swapped, after which the back buffer's contents are
 * undefined.
 */
#include "tests/engine/gui/window/gl/ReadFramePixels.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

constexpr int RgbaBytes = 4;

}  // namespace

std::vector<std::uint8_t> ReadFramePixels(int width, int height) {
  std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * height * RgbaBytes);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL counts rows from the bottom.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  size_t rowBytes = static_cast<size_t>(width) * RgbaBytes;
  // With a height of 3, row 0 goes to row 2 and row 1 stays.
  for (int row = 0; row < height; ++row) {
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                topDown.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowBytes));
  }
  return topDown;
}
