/*
 * Walks the segments, comparing t with the share of the total length reached at each one's end,
 * and interpolates within the segment that contains it. For (0, 0), (30, 0), (30, 10) and t =
 * 0.875, the second segment covers 0.75 to 1, so u is 0.5 and the result (30, 5).
 */
#include "engine/fx/PointAlongPolyline.h"

#include <cmath>

#include "engine/fx/PointLerp.h"

namespace {

float Distance(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

float TotalLength(const std::vector<Point>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

Point PointAlongPolyline(const std::vector<Point>& points, float t) {
  if (points.empty()) return {};
  float total = TotalLength(points);
  if (points.size() == 1 || total <= 0 || t <= 0) return points.front();
  float reached = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    float segment = Distance(points[i - 1], points[i]);
    float startShare = reached / total;
    reached += segment;
    // The last segment ends at exactly 1 whatever the rounding of the sum.
    float endShare = i + 1 == points.size() ? 1.0f : reached / total;
    // Repeated points make segments without length, whose equal shares would divide by zero below.
    if (endShare >= t && segment > 0) {
      float u = (t - startShare) / (endShare - startShare);
      return LerpPoint(points[i - 1], points[i], u);
    }
  }
  return points.back();
}
