/*
 * Joins a fixed prefix with a layer count or a set character; layer counts outside 1 to 3 give an
 * empty name.
 */
#include "game/field/BreakEffectNames.h"

namespace {

constexpr int MostTileLayers = 3;
const std::string BreakTilePrefix = "Break Tile ";
const std::string BreakChipPrefix = "Break Chip ";

}  // namespace

std::string BreakTileEffectName(int layers) {
  if (layers < 1 || layers > MostTileLayers) return {};
  return BreakTilePrefix + std::to_string(layers);
}

std::string BreakChipEffectName(char setCharacter) { return BreakChipPrefix + setCharacter; }
