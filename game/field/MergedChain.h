#pragma once

#include <cstdint>

// A possible chain as the groups it is made of: one wildcard group, or none, with colour groups
// of the field's lists. Its cells are the wildcard group's, then each colour group's in list
// order (ChainCells), so a chain of many cells takes no more room than a short one.
struct MergedChain {
  static constexpr int NoWildcardGroup = -1;

  int WildcardGroup = NoWildcardGroup;  // index into the field's WildcardGroups
  int Size = 0;                         // cells
  std::uint64_t ColourGroups = 0;       // bit i: the field's ColourGroups[i]
  std::uint64_t Cells = 0;              // the cells of them all, as a CellMask

  // This chain with the colour groups of another, which shares no cell with it.
  MergedChain Joined(const MergedChain& other) const {
    return {WildcardGroup, Size + other.Size, ColourGroups | other.ColourGroups, Cells | other.Cells};
  }
};
