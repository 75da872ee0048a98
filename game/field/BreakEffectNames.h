#pragma once

#include <string>

// The particle effects a chain's removal shows on its cells, by the names the particle file gives
// them.

// "Break Tile " and the number of layers the struck cell had, 1 to 3; empty for any other number.
std::string BreakTileEffectName(int layers);
// "Break Chip " and the character of the chip's set.
std::string BreakChipEffectName(char setCharacter);
