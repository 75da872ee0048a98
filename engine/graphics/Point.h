#pragma once

// A position in screen pixels, y downwards.
struct Point {
  float x = 0;
  float y = 0;

  Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
};
