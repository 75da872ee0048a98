/*
 * Checks the way from a list of points to a position on a path. BuildControlPoints turns the
 * points into cubic segments, and PointAt maps a progress value through the From and To window and
 * the easing before it evaluates the curve. The easing functions are also tested alone, and an
 * empty path must give the origin.
 */
#include "engine/fx/BezierSpline.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/Easing.h"

namespace {

constexpr float Tolerance = 1e-3f;

void ExpectPoint(const Point& expected, const Point& actual, const char* label) {
  EXPECT_NEAR(expected.x, actual.x, Tolerance) << label;
  EXPECT_NEAR(expected.y, actual.y, Tolerance) << label;
}

// Points must be set before BuildControlPoints runs, because the control points are derived from
// them.
BezierSpline SplineThrough(std::vector<Point> points, int easing = EaseLinear) {
  BezierSpline spline;
  spline.Points = std::move(points);
  spline.Easing = easing;
  spline.BuildControlPoints();
  return spline;
}

}  // namespace

TEST(EasingTest, CurvesMapProgress) {
  struct Case {
    int Easing;
    float U;
    float Expected;
    const char* Label;
  };
  // Worked values: easing out gives 2u / (1 + u), so 0.5 becomes 1 / 1.5, about 0.667; the first
  // half of in-out gives 2u squared, so 0.25 becomes 0.125. An easing number that is not known
  // falls back to linear.
  const Case cases[] = {
      {EaseLinear, 0.3f, 0.3f, "linear"},
      {EaseIn, 0.5f, 0.25f, "ease in squares"},
      {EaseOut, 0.5f, 2 * 0.5f / 1.5f, "ease out"},
      {EaseOut, 1.0f, 1.0f, "ease out ends at 1"},
      {EaseInOut, 0.25f, 0.125f, "in-out quadratic half"},
      {EaseInOut, 0.5f, 0.5f, "in-out joins at the middle"},
      {EaseInOut, 0.4999f, 0.5f, "in-out just before the middle"},
      {EaseInOut, 1.0f, 1.0f, "in-out ends at 1"},
      {7, 0.6f, 0.6f, "unknown easing is linear"},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.Expected, ApplyEasing(c.Easing, c.U), Tolerance) << c.Label;
}

TEST(BezierSplineTest, ControlPointsJoinSegmentsAtMidpoints) {
  // The points lie on a parabola, (10i, i x i), so a midpoint differs from the curve's own points:
  // mid(2, 3) is (25, 6.5).
  auto p = [](int i) { return Point{static_cast<float>(i * 10), static_cast<float>(i * i)}; };
  auto mid = [&](int a, int b) { return Point{(p(a).x + p(b).x) / 2, (p(a).y + p(b).y) / 2}; };
  struct Case {
    int Count;
    std::vector<Point> Expected;
    const char* Label;
  };
  // From three points on, the result holds 3n + 1 points for n cubics, neighbours sharing an end.
  // Five points give p0 p1 p2 m and m p3 p3 p4, where m is the midpoint of p2 and p3; an odd count
  // repeats the last point but one to fill the final cubic.
  const std::vector<Case> cases = {
      {1, {}, "one point needs none"},
      {2, {p(0), p(1)}, "two points"},
      {3, {p(0), p(1), p(1), p(2)}, "three points: the middle twice"},
      {4, {p(0), p(1), p(2), p(3)}, "four points as they are"},
      {5, {p(0), p(1), p(2), mid(2, 3), p(3), p(3), p(4)}, "five points"},
      {6, {p(0), p(1), p(2), mid(2, 3), p(3), p(4), p(5)}, "six points"},
      {7, {p(0), p(1), p(2), mid(2, 3), p(3), p(4), mid(4, 5), p(5), p(5), p(6)}, "seven points"},
      {8, {p(0), p(1), p(2), mid(2, 3), p(3), p(4), mid(4, 5), p(5), p(6), p(7)}, "eight points"},
  };
  for (const Case& c : cases) {
    std::vector<Point> points;
    for (int i = 0; i < c.Count; ++i) points.push_back(p(i));
    BezierSpline spline = SplineThrough(points);
    // The sizes must agree before the loop below may index both lists.
    ASSERT_EQ(c.Expected.size(), spline.ControlPoints.size()) << c.Label;
    for (size_t i = 0; i < c.Expected.size(); ++i) ExpectPoint(c.Expected[i], spline.ControlPoints[i], c.Label);
  }
}

TEST(BezierSplineTest, PointsAlongPaths) {
  struct Case {
    std::vector<Point> Path;
    int Easing;
    float T;
    Point Expected;
    const char* Label;
  };
  // For three points at 0.5 the cubic's weights are 1/8, 3/8, 3/8, 1/8, so y is 0.75 x 100 = 75.
  // At the end of five points, 0.9999 over two segments is 0.9998 within the second; the slope
  // there is 3 x 10, so x falls short of 40 by 30 x 0.0002 = 0.006.
  const std::vector<Case> cases = {
      {{{5, 7}}, EaseLinear, 0.5f, {5, 7}, "one point stays put"},
      {{{0, 0}, {100, 0}}, EaseLinear, 0.25f, {25, 0}, "two points are a line"},
      {{{0, 0}, {100, 0}}, EaseLinear, 1.0f, {99.99f, 0}, "the end is evaluated at 0.9999"},
      {{{0, 0}, {100, 0}}, EaseIn, 0.5f, {25, 0}, "easing applies to the line"},
      {{{0, 0}, {100, 0}}, EaseLinear, -1.0f, {0, 0}, "before the start clamps"},
      {{{0, 0}, {50, 100}, {100, 0}}, EaseLinear, 0.5f, {50, 75}, "three points: one cubic through the middle twice"},
      {{{0, 0}, {50, 100}, {100, 0}}, EaseLinear, 0.0f, {0, 0}, "starts at the first point"},
      {{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, EaseLinear, 0.5f, {25, 0}, "segments join at the midpoint"},
      {{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, EaseLinear, 1.0f, {39.994f, 0}, "ends just short of the last point"},
  };
  for (const Case& c : cases) ExpectPoint(c.Expected, SplineThrough(c.Path, c.Easing).PointAt(c.T), c.Label);
}

TEST(BezierSplineTest, WindowSelectsPartOfTheProgress) {
  BezierSpline spline = SplineThrough({{0, 0}, {100, 0}});
  // Progress 0.75 in the window 0.5 to 1 becomes (0.75 - 0.5) / 0.5 = 0.5, hence x = 50.
  spline.From = 0.5f;
  spline.To = 1.0f;
  ExpectPoint({0, 0}, spline.PointAt(0.25f), "before the window");
  ExpectPoint({50, 0}, spline.PointAt(0.75f), "inside the window");
  // A window of no width cannot be divided by; progress jumps from the start to the end at its
  // edge instead.
  spline.From = spline.To = 0.5f;
  ExpectPoint({0, 0}, spline.PointAt(0.4f), "an empty window before its edge");
  ExpectPoint({99.99f, 0}, spline.PointAt(0.6f), "an empty window after its edge");
}

TEST(BezierSplineTest, EmptyPathGivesOrigin) {
  BezierSpline spline;
  ExpectPoint({0, 0}, spline.PointAt(0.5f), "empty");
}
