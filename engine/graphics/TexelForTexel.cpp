#include "engine/graphics/TexelForTexel.h"

#include <cmath>

#include "engine/graphics/Point.h"

namespace {

constexpr int Corners = 4;
// Of a pixel or a texel: far below what moves a sample off a texel's centre.
constexpr float Tolerance = 1.0f / 1024;

bool Near(float a, float b) { return std::fabs(a - b) <= Tolerance; }
bool Whole(float value) { return Near(value, std::round(value)); }

// Corners 0 and 1 on one line, 2 and 3 on another, 0 and 2 across them, 1 and 3 likewise.
bool LinedUp(const Point (&p)[Corners]) {
  return Near(p[0].y, p[1].y) && Near(p[2].y, p[3].y) && Near(p[0].x, p[2].x) && Near(p[1].x, p[3].x);
}

bool AllWhole(const Point (&p)[Corners]) {
  for (const Point& corner : p) {
    if (!Whole(corner.x) || !Whole(corner.y)) return false;
  }
  return true;
}

}  // namespace

bool ShowsTexelForTexel(const Vertex* corners, const DrawState& state, int textureWidth, int textureHeight) {
  if (textureWidth <= 0 || textureHeight <= 0) return false;
  Matrix4 transform = WindowTransformOf(state);
  Point pixels[Corners];
  Point texels[Corners];
  for (int i = 0; i < Corners; ++i) {
    if (!WindowPosition(corners[i], transform, state, pixels[i].x, pixels[i].y)) return false;
    texels[i] = {corners[i].u * static_cast<float>(textureWidth), corners[i].v * static_cast<float>(textureHeight)};
  }
  if (!LinedUp(pixels) || !LinedUp(texels) || !AllWhole(pixels) || !AllWhole(texels)) return false;
  float width = std::fabs(pixels[1].x - pixels[0].x);
  float height = std::fabs(pixels[2].y - pixels[0].y);
  return width >= 1 && height >= 1 && Near(width, std::fabs(texels[1].x - texels[0].x)) &&
         Near(height, std::fabs(texels[2].y - texels[0].y));
}
