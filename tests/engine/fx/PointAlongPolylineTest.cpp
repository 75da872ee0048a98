/*
 * Checks the point found at a given share of a polyline's total length, where 0 is the start and 1
 * the end. The cases cover paths with no points, one point or no length, where a division by the
 * length would fail.
 */
#include "engine/fx/PointAlongPolyline.h"

#include <gtest/gtest.h>

TEST(PointAlongPolylineTest, PositionsByShareOfLength) {
  struct Case {
    std::vector<Point> Path;
    float T;
    Point Expected;
    const char* Label;
  };
  // For the path of lengths 30 and 10, half of 40 is 20, which still lies on the first segment;
  // going by segment count would give (30, 0).
  const std::vector<Case> cases = {
      {{}, 0.5f, {0, 0}, "no points"},
      {{{3, 4}}, 0.5f, {3, 4}, "one point"},
      {{{0, 0}, {100, 0}}, 0.3f, {30, 0}, "one segment"},
      {{{0, 0}, {100, 0}, {100, 100}}, 0.75f, {100, 50}, "second segment"},
      {{{0, 0}, {30, 0}, {30, 10}}, 0.5f, {20, 0}, "shares follow length, not segment count"},
      {{{0, 0}, {100, 0}, {100, 100}}, 1.0f, {100, 100}, "the end"},
      {{{0, 0}, {100, 0}}, 0.0f, {0, 0}, "the start"},
      {{{5, 5}, {5, 5}, {15, 5}}, 0.0f, {5, 5}, "a zero-length first segment at the start"},
      {{{5, 5}, {5, 5}, {15, 5}}, 0.5f, {10, 5}, "a zero-length first segment"},
      {{{8, 9}, {8, 9}}, 0.5f, {8, 9}, "a path without length stays on its point"},
      {{{0, 0}, {100, 0}}, 1.5f, {100, 0}, "beyond the end stays at the end"},
  };
  for (const Case& c : cases) {
    Point actual = PointAlongPolyline(c.Path, c.T);
    EXPECT_NEAR(c.Expected.x, actual.x, 1e-3f) << c.Label;
    EXPECT_NEAR(c.Expected.y, actual.y, 1e-3f) << c.Label;
  }
}
