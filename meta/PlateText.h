#pragma once

#include <string>

#include "engine/graphics/Rect.h"
#include "meta/MenuText.h"

// Texts written on the pale plates of the panels and entries, in font 0 with its black.

void SelectPlateFont();
// The scale at which a line is heightShare of the rectangle's height.
float PlateScale(const Rect& rect, float heightShare);
// Centred on the rectangle's centre.
void DrawTextCentred(const std::u16string& text, const Rect& rect, float scale);
// DrawTextFromLeft of MenuText.h writes from a rectangle's left edge.
