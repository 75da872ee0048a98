#pragma once

#include <vector>

#include "engine/graphics/Point.h"

// Where a chip's "shine" blink sits, as an offset in pixels from the cell's centre. The offsets
// live in the global ChipBlinkOffsets (GameServices.h).

// Takes x, y pairs given in a 78-pixel cell (top-left corner 0, 0) and scales them to TileSize
// as it is now; a value left over without its pair is ignored.
void SetChipBlinkOffsets(const std::vector<float>& values);
// A colour kind (0..8) takes the pair of the digit its chip set's name starts with ("1" the
// first); the wildcard (100) the second-last pair, the covered chip (250) the last. (0, 0) for any
// other kind, and for a kind or set name that names no pair.
Point ChipBlinkOffset(int chipKind);
