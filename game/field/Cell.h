#pragma once

#include <cstdlib>

#include "game/level/TileGrid.h"

// A reference to one field cell: row 0 is the top row, column 0 the left column. {-1, -1} is none.
struct Cell {
  int Row = -1;
  int Column = -1;

  static constexpr Cell None() { return {}; }
  static constexpr Cell AtIndex(int index) { return {index / FieldColumns, index % FieldColumns}; }

  bool IsValid() const { return Row >= 0 && Row < FieldRows && Column >= 0 && Column < FieldColumns; }
  // The position in a grid stored row by row; only for valid cells.
  int Index() const { return Row * FieldColumns + Column; }
  bool operator==(const Cell& other) const = default;
};

// b lies inside the grid and within one row and one column of a; a cell is adjacent to itself.
inline bool IsAdjacent(Cell a, Cell b) {
  return b.IsValid() && std::abs(a.Row - b.Row) <= 1 && std::abs(a.Column - b.Column) <= 1;
}
