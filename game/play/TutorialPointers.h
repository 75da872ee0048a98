#pragma once

#include <vector>

#include "engine/graphics/Point.h"

class LinearInterpolationFX;
class SpriteFX;

// The tutorial's pointers, effects of the game's host that loop until RemoveTutorialPointers.

// A pointer sprite moving along the points, 500 ms a point, 1.2 cells big. A cell pointer (layer
// 4) replaces the host's TutorialPointer without ending the previous one; a button pointer (layer
// 5, the sprite of the level's action tutorial) joins TutorialButtonPointers. Null for an empty
// path, which has nowhere to point.
LinearInterpolationFX* SpawnTutorialPointerFX(const std::vector<Point>& path, bool buttonPointer);
// The "tutorial_arrow" sprite from one point to the other, half a cell thick (layer 5), kept with
// the button pointers.
SpriteFX* SpawnTutorialArrowFX(Point from, Point to);
// Ends every pointer and the arrow; the host deletes them at its next update.
void RemoveTutorialPointers();
