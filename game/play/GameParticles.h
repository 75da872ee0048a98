#pragma once

#include <string>

#include "engine/graphics/Rect.h"

// The game's named particle effects. Each runs until its emitter goes idle; an emitter the
// particle file lacks shows nothing.

// Emitters are made for a 156-pixel cell: the scale that fits them to the cell size now.
float CellParticleScale();

// "Score Reached Star " (on the field's score bar) or "interface_star_" (elsewhere), and the star.
std::string StarEffectName(int star, bool onField);

// Star 1..3 reached, at that star of the in-level score bar ((0, 0) for any other star).
void SpawnFieldStarFX(int star);
// A star of a scene's panel, at the centre of its rectangle and scaled to its width.
void SpawnInterfaceStarFX(int star, const Rect& rect);
// A burst of fireworks at a random point of the rectangle.
void SpawnFireworksFX(const Rect& rect);
