/*
 * Does the arithmetic of a scrolling list without keeping any state: ClampScroll limits the offset
 * and derives the fraction from it, and the others test and move rectangles.
 */
#include "meta/shared/ScrollPosition.h"

#include <algorithm>
#include <cmath>

namespace {

// Below a pixel of travel the list has nowhere to go, and the fraction would divide by nearly 0.
constexpr float LeastTravel = 1;

bool Between(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

ScrollPosition ClampScroll(float offset, float clipHeight, float entriesHeight) {
  float travel = clipHeight - entriesHeight;
  ScrollPosition position;
  // The condition makes travel negative, as std::clamp needs its low bound not above its high one.
  // With a window of 300 and entries of 500, travel is -200, and an offset of -50 gives the
  // fraction 0.25.
  if (entriesHeight > clipHeight) position.Offset = std::clamp(offset, travel, 0.0f);
  if (std::fabs(travel) > LeastTravel) position.Fraction = position.Offset / travel;
  return position;
}

bool IsEntryVisible(const Rect& entry, const Rect& clip) {
  return Between(entry.Center().x, clip.left, clip.right) &&
         (Between(entry.top, clip.top, clip.bottom) || Between(entry.bottom, clip.top, clip.bottom));
}

bool IsInside(const Rect& rect, const Point& point) {
  return Between(point.x, rect.left, rect.right) && Between(point.y, rect.top, rect.bottom);
}

Rect MovedBy(const Rect& rect, const Point& offset) {
  return {rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
}
