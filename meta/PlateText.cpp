/*
 * Selects the plate font, sizes text relative to a rectangle and draws it centred there.
 */
#include "meta/PlateText.h"

#include "engine/EngineServices.h"

namespace {
constexpr int PlateFont = 0;
}  // namespace

void SelectPlateFont() { FontManagerPtr->SelectFont(PlateFont); }

float PlateScale(const Rect& rect, float heightShare) {
  return FontManagerPtr->ScaleToLineHeight(heightShare * rect.Height());
}

void DrawTextCentred(const std::u16string& text, const Rect& rect, float scale) {
  FontManagerPtr->DrawText(scale, text, rect.Center(), true, true);
}
