#pragma once

#include <vector>

#include "engine/graphics/Point.h"

// The point at the share t (0..1) of the total length of the straight segments through the points.
// No points give (0, 0); a path without length gives its first point; t outside 0..1 gives the
// nearer end.
Point PointAlongPolyline(const std::vector<Point>& points, float t);
