/*
 * Scales, formats and draws short texts for the menu scenes with the font manager's current font.
 * TextAndNumber builds on NumberText, and the two drawing functions differ only in whether the
 * text is centred across the point.
 */
#include "meta/shared/SceneText.h"

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"

float ScaleToPixelHeight(float height) {
  Font* font = FontManagerPtr->CurrentFont();
  int pixelSize = font ? font->PixelSize() : 0;
  // A height of 48 with a font of pixel size 32 gives 1.5.
  return pixelSize > 0 ? height / static_cast<float>(pixelSize) : 1.0f;
}

void DrawCentredText(const std::u16string& text, const Point& centre, float scale) {
  FontManagerPtr->DrawText(scale, text, centre, true, true);
}

void DrawLeftAlignedText(const std::u16string& text, const Point& leftCentre, float scale) {
  FontManagerPtr->DrawText(scale, text, leftCentre, false, true);
}

std::u16string NumberText(long long number) { return WidenString(std::to_string(number)); }

std::u16string TextAndNumber(const std::string& key, long long number) {
  return LocalizationInstance.GetText(key) + u" " + NumberText(number);
}
