#pragma once

#include <string>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

// Texts of the menu scenes placed in layout rectangles, measured and drawn with the current font.
// A text or font without a size scales by 1, so nothing divides by zero.

// The largest scale at which the text fits both sides of the size.
float FitScale(const std::u16string& text, const Point& size);
// The scale at which the text is that wide.
float WidthFitScale(const std::u16string& text, float width);
// The scale at which one line is that high.
float LineFitScale(float height);
// The height over the font's pixel size: the scale the texts that size a line by the font take.
float PixelSizeScale(float height);
void DrawTextCentred(const std::u16string& text, const Point& centre, float scale);
// From the rectangle's left edge, centred in height.
void DrawTextFromLeft(const std::u16string& text, const Rect& rect, float scale);
// The text with its first "%i" replaced by the number; unchanged without one.
std::u16string ReplaceFirstNumber(std::u16string text, int number);
