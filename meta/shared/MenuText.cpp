/*
 * Works out text scales for layout rectangles and draws text at a given scale. Everything is
 * measured with the font manager's current font, so the same font must be current when a scale is
 * computed and when the text is drawn with it.
 */
#include "meta/shared/MenuText.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"

namespace {

float Ratio(float wanted, float measured) { return measured > 0 ? wanted / measured : 1; }

}  // namespace

float FitScale(const std::u16string& text, const Point& size) {
  float width = 0;
  float height = 0;
  // Measured at scale 1, so each quotient below is itself a scale: a text of 200 by 40 in a box of
  // 100 by 30 gives min(0.5, 0.75) = 0.5.
  FontManagerPtr->MeasureText(1, text, width, height);
  if (width <= 0 || height <= 0) return 1;
  return std::min(size.x / width, size.y / height);
}

float WidthFitScale(const std::u16string& text, float width) { return FontManagerPtr->ScaleToWidth(width, text); }

float LineFitScale(float height) { return FontManagerPtr->ScaleToLineHeight(height); }

float PixelSizeScale(float height) {
  const Font* font = FontManagerPtr->CurrentFont();
  return Ratio(height, font ? static_cast<float>(font->PixelSize()) : 0);
}

void DrawTextCentred(const std::u16string& text, const Point& centre, float scale) {
  FontManagerPtr->DrawText(scale, text, centre, true, true);
}

void DrawTextFromLeft(const std::u16string& text, const Rect& rect, float scale) {
  // The smaller edge is the left one even in a rectangle whose sides are swapped.
  FontManagerPtr->DrawText(scale, text, {std::min(rect.left, rect.right), rect.Center().y}, false, true);
}

std::u16string ReplaceFirstNumber(std::u16string text, int number) {
  std::size_t at = text.find(u"%i");
  if (at != std::u16string::npos) text.replace(at, 2, WidenString(std::to_string(number)));
  return text;
}
