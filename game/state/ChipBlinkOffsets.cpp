#include "game/state/ChipBlinkOffsets.h"

#include <string>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/level/Tile.h"
#include "game/state/ChipSpriteSets.h"

namespace {

constexpr float ReferenceCellSize = 78.0f;
constexpr float ReferenceCellCentre = ReferenceCellSize / 2;
constexpr int LastColourKind = 8;
// Set names start with the digit of their pair: "1" is pair 0.
constexpr char FirstPairDigit = '1';

float ScaledFromCentre(float value) { return (value - ReferenceCellCentre) * TileSize / ReferenceCellSize; }

Point PairAt(int index) {
  if (index < 0 || index >= static_cast<int>(ChipBlinkOffsets.size())) return {};
  return ChipBlinkOffsets[index];
}

// The pair of a colour kind's set name, or -1. The set row of a kind past the Subset is the
// wildcard's or the covered chip's, which have no name to read a digit from.
int ColourPairIndex(int chipKind) {
  if (chipKind < 0 || chipKind > LastColourKind) return -1;
  int row = ChipSetRow(chipKind);
  if (row < 0 || row >= CurrentLevel.ColourCount()) return -1;
  const std::string& setName = CurrentLevel.Subset[row];
  if (setName.empty()) return -1;
  return setName.front() - FirstPairDigit;
}

}  // namespace

void SetChipBlinkOffsets(const std::vector<float>& values) {
  ChipBlinkOffsets.clear();
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
    ChipBlinkOffsets.push_back({ScaledFromCentre(values[i]), ScaledFromCentre(values[i + 1])});
  }
}

Point ChipBlinkOffset(int chipKind) {
  int pairs = static_cast<int>(ChipBlinkOffsets.size());
  if (chipKind == WildcardChip) return PairAt(pairs - 2);
  if (chipKind == CoveredChip) return PairAt(pairs - 1);
  return PairAt(ColourPairIndex(chipKind));
}
