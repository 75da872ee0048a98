#pragma once

#include <string>

#include "engine/graphics/Point.h"

// The points of a chain rising 100 pixels from a position over 1200 ms in font 3, yellow, growing
// from 0.3 to 0.6 of a cell's height and fading out at the end.
void SpawnScoreTextFX(const std::u16string& text, Point position);
