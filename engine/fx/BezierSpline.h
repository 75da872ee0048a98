#pragma once

#include <vector>

#include "engine/graphics/Point.h"

// A path through its points as joined cubic Bezier segments. The curve passes through the first
// point, the last point and the midpoints BuildControlPoints inserts, and bends towards the others.
class BezierSpline {
 public:
  // The point at t, with t mapped onto the window From..To and eased first. An empty path gives
  // (0, 0); paths of three or more points need BuildControlPoints first.
  Point PointAt(float t) const;
  // Derives ControlPoints from Points (replacing them).
  void BuildControlPoints();

  std::vector<Point> Points;
  std::vector<Point> ControlPoints;
  int Easing = 0;
  float From = 0;
  float To = 1;

 private:
  float WindowProgress(float t) const;
  Point PointOnSegments(float s) const;
};
