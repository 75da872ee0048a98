#pragma once

#include <cmath>

#include "engine/graphics/Point.h"

// Two opposite corners, not necessarily ordered. Also texture-coordinate rectangles (uL, vT, uR, vB)
// and clip rectangles in screen pixels.
struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float Width() const { return std::fabs(left - right); }
  float Height() const { return std::fabs(top - bottom); }
  Point Center() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
  Point LeftCenter() const { return {left, (top + bottom) * 0.5f}; }
  void FromExtent(float width, float height) { *this = {0, 0, width, height}; }
  // A clip rectangle whose corners coincide means no clipping at all.
  bool IsDegenerate() const { return left == right && top == bottom; }

  bool operator==(const Rect&) const = default;
};

// The texture rectangle of the whole image.
inline constexpr Rect WholeImage{0, 0, 1, 1};
