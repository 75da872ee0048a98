/*
 * Turns wanted sizes into font scales and draws text at them through the shared font manager.
 * Nothing here selects a font or colour, so the caller does that first and keeps the same font
 * from measuring to drawing.
 */
#include "game/shared/SceneText.h"

#include <algorithm>
#include <limits>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"

namespace {

// The tabs' words keep clear of their tab's rim.
constexpr float TabLabelShare = 0.85f;

}  // namespace

float FitScale(const std::u16string& text, const Point& size) {
  float width = 0;
  float height = 0;
  // Measured at scale 1, so the quotients are scales themselves: a text of 200 by 20 in a box of
  // 100 by 40 gives min(0.5, 2) = 0.5.
  FontManagerPtr->MeasureText(1, text, width, height);
  if (width <= 0 || height <= 0) return 1;
  return std::min(size.x / width, size.y / height);
}

float WidthFitScale(const std::u16string& text, float width) { return FontManagerPtr->ScaleToWidth(width, text); }

float LineFitScale(float height) { return FontManagerPtr->ScaleToLineHeight(height); }

void DrawTextCentred(const std::u16string& text, const Point& centre, float scale) {
  FontManagerPtr->DrawText(scale, text, centre, true, true);
}

void DrawLeftAlignedText(const std::u16string& text, const Point& leftCentre, float scale) {
  FontManagerPtr->DrawText(scale, text, leftCentre, false, true);
}

void DrawTextFromLeft(const std::u16string& text, const Rect& rect, float scale) {
  // The smaller side is the left edge even when the rectangle's sides are swapped.
  DrawLeftAlignedText(text, {std::min(rect.left, rect.right), rect.Center().y}, scale);
}

void DrawTabLabels(const std::vector<TabLabel>& labels) {
  if (labels.empty()) return;
  float scale = std::numeric_limits<float>::max();
  for (const TabLabel& label : labels) {
    scale = std::min(scale, FitScale(label.Text, {label.Place.Width(), label.Place.Height()}));
  }
  // Labels that fit at 2 and 1.5 are both drawn at 0.85 x 1.5 = 1.275.
  for (const TabLabel& label : labels) DrawTextCentred(label.Text, label.Place.Center(), TabLabelShare * scale);
}

std::u16string NumberText(long long number) { return WidenString(std::to_string(number)); }

std::u16string TextAndNumber(const std::string& key, long long number) {
  return LocalizationInstance.GetText(key) + u" " + NumberText(number);
}
