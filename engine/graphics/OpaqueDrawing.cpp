/*
 * Decides when blending can be skipped: one check scans an image's alpha bytes, the other joins
 * such an answer with the blend mode and the vertices' alpha.
 */
#include "engine/graphics/OpaqueDrawing.h"

#include <cstddef>

namespace {

constexpr std::uint8_t FullAlpha = 255;
constexpr int RgbaBytes = 4;
constexpr int AlphaByte = 3;

}  // namespace

bool IsOpaqueImage(const std::uint8_t* pixels, PixelFormat format, int width, int height) {
  if (format == PixelRgb || format == PixelRgbToo) return true;
  if (format != PixelRgba || !pixels || width <= 0 || height <= 0) return false;
  // Widened before multiplying, so that a large image does not overflow int.
  std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * RgbaBytes;
  for (std::size_t i = AlphaByte; i < bytes; i += RgbaBytes) {
    if (pixels[i] != FullAlpha) return false;
  }
  return true;
}

bool DrawsOpaque(BlendMode mode, bool opaqueTexture, const Vertex* vertices, int vertexCount) {
  if (mode == BlendOpaque) return true;
  // Over an opaque source these give the source itself; additive and multiply do not.
  if (mode != BlendAlpha && mode != BlendAlphaToo && mode != BlendPremultiplied) return false;
  if (!opaqueTexture || !vertices || vertexCount <= 0) return false;
  for (int i = 0; i < vertexCount; ++i) {
    // One corner below full alpha is enough, as alpha is interpolated across the triangle.
    if (vertices[i].color[AlphaByte] != FullAlpha) return false;
  }
  return true;
}
