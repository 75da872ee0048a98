#pragma once

#include "engine/graphics/Point.h"

// a at s = 0, b at s = 1, on the straight line between them.
inline Point LerpPoint(const Point& a, const Point& b, float s) {
  return {a.x * (1 - s) + b.x * s, a.y * (1 - s) + b.y * s};
}
