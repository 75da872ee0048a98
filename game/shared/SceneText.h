#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

// The texts of the scenes, measured and drawn in the current font and colour. A text or font
// without a size scales by 1, so no layout divides by zero.

// The largest scale at which the text fits both sides of the size.
float FitScale(const std::u16string& text, const Point& size);
// The scale at which the text is that wide.
float WidthFitScale(const std::u16string& text, float width);
// The scale at which one line is that high.
float LineFitScale(float height);
// The text (every line of it) centred on the point.
void DrawTextCentred(const std::u16string& text, const Point& centre, float scale);
// The text from the point rightwards, centred on the point in height.
void DrawLeftAlignedText(const std::u16string& text, const Point& leftCentre, float scale);
// From the rectangle's left edge, centred in height.
void DrawTextFromLeft(const std::u16string& text, const Rect& rect, float scale);
// A tab's word and the rectangle on the tab it is written in.
struct TabLabel {
  std::u16string Text;
  Rect Place;
};
// Every tab's word centred in its rectangle, all at one scale: the largest at which each fits its
// own, a little smaller still to keep clear of the tabs' rims.
void DrawTabLabels(const std::vector<TabLabel>& labels);
// A number in decimal, as the scenes print scores, prices and levels.
std::u16string NumberText(long long number);
// The key's text, a blank and a number: "Level 7".
std::u16string TextAndNumber(const std::string& key, long long number);
