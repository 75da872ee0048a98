/*
 * Draws the text after the base image, so that it lies over its own button; touches are handled by
 * the base class alone.
 */
#include "engine/gui/ButtonWithText.h"

#include "engine/EngineServices.h"

ButtonWithText::ButtonWithText(const Point& centre, const Point& size, Texture* normal, Texture* highlighted)
    : Button(centre, size, normal, highlighted) {}

void ButtonWithText::Draw() {
  Button::Draw();
  if (Text.empty()) return;
  FontManagerPtr->SelectFont(FontIndex);
  FontManagerPtr->SetColor(TextColor);
  FontManagerPtr->DrawText(TextScale, Text, {CenterX + TextOffsetX, CenterY + TextOffsetY}, true, true);
}
