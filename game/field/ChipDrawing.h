#pragma once

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "game/field/FieldState.h"

class Texture;
class Tile;

// The two passes chips are drawn in: first every chip, then every bonus overlay above them.
enum class ChipPass { Chip, Bonus };

// One cell's chip (or its bonus overlay) at the field's state. size is the cell size in pixels;
// progress is the state's progress (see StateProgress), times the hint pulse in Play, where it
// scales the chip. A chip that is not bright is drawn at 60 % alpha; covered draws the memory
// goal's covered chip while the tutorial runs past its first step.
void DrawChip(const Tile& tile, float size, float progress, FieldState state, ChipPass pass, bool bright,
              bool covered);

// Whether a cell's chip shows at all in the state: the flights stand in for the chips while the
// field flies in and out, and removed chips are gone.
bool IsChipShown(const Tile& tile, FieldState state);
// Whether the chip is drawn as the covered chip of the memory goal.
bool IsChipCovered(FieldState state, bool covered);
// Where the chip is drawn: its cell's centre, or on its way there from FallStart while the field
// refills (a fall that speeds up, then a small bounce).
Point ChipDrawPosition(const Tile& tile, FieldState state, float progress);

// The texture and first frame of the set a chip kind is shown with (the wildcard's for 100, the
// covered chip's for 250): what the flights show. Null, uv unchanged, without one.
Texture* ChipFrameUV(int chipKind, Rect& uv);

// A clock in ms as the whole milliseconds the sprites take, kept within the int range.
int WholeMs(float ms);
