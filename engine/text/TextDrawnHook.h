#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Color.h"

// Told of every text the font manager draws, right before its glyphs, with the pixel size and
// colour they are drawn at: the tests' check of what the scenes write where. Empty in the game.
extern std::function<void(const std::u16string& text, int pixelSize, const Color& color)> TextDrawnHook;
