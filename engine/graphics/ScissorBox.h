#pragma once

#include "engine/graphics/Rect.h"

// A scissor box in frame-buffer pixels: origin bottom left, as OpenGL takes it.
struct ScissorBox {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  // The box of a screen rectangle (origin top left, y down) in a window of the height; the
  // values are truncated.
  static ScissorBox FromScreenRect(const Rect& rect, int windowHeight);

  bool operator==(const ScissorBox&) const = default;
};
