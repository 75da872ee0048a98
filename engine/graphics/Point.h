#pragma once

// A position in screen pixels, y downwards.
struct Point {
  float x = 0;
  float y = 0;
};
