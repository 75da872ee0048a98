#pragma once

#include <string>

#include "engine/graphics/Point.h"

// Text drawing shared by the menu scenes, in the current font and colour. Without a font nothing
// is drawn and every scale is 1, so no layout divides by zero.

// The scale at which the current font's pixel size is that many pixels high.
float ScaleToPixelHeight(float height);
// The text (every line of it) centred on the point.
void DrawCentredText(const std::u16string& text, const Point& centre, float scale);
// The text from the point rightwards, centred on the point in height.
void DrawLeftAlignedText(const std::u16string& text, const Point& leftCentre, float scale);
// A number in decimal, as the scenes print scores, prices and levels.
std::u16string NumberText(long long number);
// The key's text, a blank and a number: "Level 7".
std::u16string TextAndNumber(const std::string& key, long long number);
