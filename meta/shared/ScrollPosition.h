#pragma once

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

// Where a list of equal entries stands in its clip window: Offset (pixels, 0 or below) is added
// to the window's top to place the first entry; Fraction is 0 at the top and 1 at the bottom.
struct ScrollPosition {
  float Offset = 0;
  float Fraction = 0;
};

// The offset kept between (clip height - entries height) and 0 while the entries are taller than
// the window, else 0; a list that fits never moves.
ScrollPosition ClampScroll(float offset, float clipHeight, float entriesHeight);

// An entry is drawn while its horizontal centre lies in the window's width and its top or its
// bottom in the window's height.
bool IsEntryVisible(const Rect& entry, const Rect& clip);

// Borders included.
bool IsInside(const Rect& rect, const Point& point);

// The rectangle moved by the offset.
Rect MovedBy(const Rect& rect, const Point& offset);
