#pragma once

#include <string>

#include "engine/graphics/Rect.h"

// A text set in a box as a reader expects it: broken into lines at blanks to fit the box's width,
// at the scale asked, or smaller when even so it would not fit the box's height (never smaller
// than the box allows, so a box too small for its text still holds it). The text's own line breaks
// are kept. Scales are the font manager's; measured and drawn in the current font and colour.
struct TextBox {
  // The text with its breaks, and the scale it is drawn at.
  std::u16string Lines;
  float Scale = 1;

  // Lays the text out in a box of that width and height, at most at the scale given.
  static TextBox Fit(const std::u16string& text, float width, float height, float largestScale);
  // Lays the text out in the box and draws it centred there, every line centred by itself.
  static void DrawCentred(const std::u16string& text, const Rect& box, float largestScale);
  // The same, every line from the box's left edge, the block centred in height.
  static void DrawFromLeft(const std::u16string& text, const Rect& box, float largestScale);
  // The scale at which that many lines fill the height.
  static float ScaleForLines(float height, int lines);
};
