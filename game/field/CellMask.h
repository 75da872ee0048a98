#pragma once

#include <cstdint>
#include <vector>

#include "game/field/Cell.h"

// Sets of field cells as bits of a 64-bit board, bit row x 8 + column: row order is bit order.
using CellMask = std::uint64_t;

namespace CellMasks {
constexpr CellMask NotFirstColumn = ~0x0101010101010101ull;
constexpr CellMask NotLastColumn = ~0x8080808080808080ull;
}  // namespace CellMasks

inline CellMask CellBit(int index) { return CellMask{1} << index; }

inline CellMask MaskOf(const std::vector<Cell>& cells) {
  CellMask mask = 0;
  for (Cell cell : cells) mask |= CellBit(cell.Index());
  return mask;
}

// The cells and their eight neighbours.
inline CellMask Dilate8(CellMask mask) {
  CellMask wide = mask | ((mask << 1) & CellMasks::NotFirstColumn) | ((mask >> 1) & CellMasks::NotLastColumn);
  return wide | (wide << FieldColumns) | (wide >> FieldColumns);
}

// The cells and the four neighbours that share a side with them.
inline CellMask Dilate4(CellMask mask) {
  return mask | (mask << FieldColumns) | (mask >> FieldColumns) | ((mask << 1) & CellMasks::NotFirstColumn) |
         ((mask >> 1) & CellMasks::NotLastColumn);
}

// The cells of within that connect to the start cell through the eight neighbours.
inline CellMask FloodFill(int start, CellMask within) {
  CellMask group = CellBit(start);
  while (true) {
    CellMask grown = Dilate8(group) & within;
    if (grown == group) return group;
    group = grown;
  }
}
