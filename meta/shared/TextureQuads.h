#pragma once

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class Texture;

// White quads of a whole texture, as the menu scenes place their pictures; a null texture draws
// nothing.
void DrawTextureCentred(Texture* texture, const Point& centre, const Point& size);
void DrawTextureOver(Texture* texture, const Rect& rect);
