/*
 * Evaluates a path in two stages: progress is cut to the window and eased, then looked up on the
 * curve. Paths of one or two points are answered from Points alone, while longer ones read
 * ControlPoints, which has to be rebuilt whenever Points changes. Neighbouring segments share a
 * control point, so a curve of k segments holds 3k + 1 of them.
 */
#include "engine/fx/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/Easing.h"
#include "engine/fx/PointLerp.h"

namespace {

// The end itself would select a segment past the last one.
constexpr float LastEvaluatedProgress = 0.9999f;
constexpr int PointsPerSegment = 3;

Point CubicBezier(const Point* c, float tau) {
  float rest = 1 - tau;
  float w0 = rest * rest * rest;
  float w1 = 3 * tau * rest * rest;
  float w2 = 3 * tau * tau * rest;
  float w3 = tau * tau * tau;
  return {w0 * c[0].x + w1 * c[1].x + w2 * c[2].x + w3 * c[3].x,
          w0 * c[0].y + w1 * c[1].y + w2 * c[2].y + w3 * c[3].y};
}

}  // namespace

// From 0.2 and To 0.7 turn t = 0.45 into 0.5. With From above To the path runs backwards.
float BezierSpline::WindowProgress(float t) const {
  // A window without width jumps from start to end at its edge instead of dividing by zero.
  if (To == From) return t < To ? 0.0f : 1.0f;
  return std::clamp((t - From) / (To - From), 0.0f, 1.0f);
}

Point BezierSpline::PointAt(float t) const {
  if (Points.empty()) return {};
  if (Points.size() == 1) return Points.front();
  // With a single segment, s = 1 would make tau 0 in PointOnSegments and throw the effect back to
  // its first point.
  float s = std::min(ApplyEasing(Easing, WindowProgress(t)), LastEvaluatedProgress);
  if (Points.size() == 2) return LerpPoint(Points[0], Points[1], s);
  return PointOnSegments(s);
}

Point BezierSpline::PointOnSegments(float s) const {
  int segments = static_cast<int>(ControlPoints.size()) / PointsPerSegment;
  if (segments < 1) return Points.front();
  int k = std::min(segments - 1, static_cast<int>(segments * s));
  // Ten control points make 3 segments: s = 0.5 gives k = 1 and tau = 0.5, read from index 3 on.
  float tau = std::fmod(s, 1.0f / segments) * segments;
  return CubicBezier(&ControlPoints[PointsPerSegment * k], tau);
}

void BezierSpline::BuildControlPoints() {
  ControlPoints.clear();
  const std::vector<Point>& p = Points;
  int n = static_cast<int>(p.size());
  if (n < 2) return;
  if (n == 2) {
    ControlPoints = {p[0], p[1]};
    return;
  }
  if (n == 3) {
    ControlPoints = {p[0], p[1], p[1], p[2]};
    return;
  }
  if (n == 4) {
    ControlPoints = p;
    return;
  }
  // The midpoints are where the segments join, so the curve is smooth across them.
  ControlPoints = {p[0], p[1], p[2], LerpPoint(p[2], p[3], 0.5f)};
  int last = 2;
  while (n - 1 - last >= 4) {
    ControlPoints.push_back(p[last + 1]);
    ControlPoints.push_back(p[last + 2]);
    ControlPoints.push_back(LerpPoint(p[last + 2], p[last + 3], 0.5f));
    last += 2;
  }
  // Either 2 or 3 points are left here. With 2, the first is doubled to fill the cubic: five
  // points give 7 control points.
  int remaining = n - 1 - last;
  if (remaining == 3) {
    ControlPoints.insert(ControlPoints.end(), {p[last + 1], p[last + 2], p[last + 3]});
  } else {
    ControlPoints.insert(ControlPoints.end(), {p[last + 1], p[last + 1], p[last + 2]});
  }
}
