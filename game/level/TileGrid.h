#pragma once

#include <algorithm>
#include <array>

#include "game/level/Tile.h"

constexpr int FieldRows = 8;
constexpr int FieldColumns = 8;
constexpr int FieldCells = FieldRows * FieldColumns;

// The cells of a play field, row by row; row 0 is the top row, column 0 the left one.
using TileGrid = std::array<Tile, FieldCells>;

inline Tile& GridTile(TileGrid& grid, int row, int column) { return grid[row * FieldColumns + column]; }
inline const Tile& GridTile(const TileGrid& grid, int row, int column) { return grid[row * FieldColumns + column]; }

// Cells holding a chip (neither empty nor no cell).
inline int CountChips(const TileGrid& grid) {
  return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](const Tile& tile) { return tile.HasChip(); }));
}
// Cells under one tile layer or more. A no cell may carry layer letters from its code, but nothing
// strikes a cell that is not there.
inline int CountLayeredCells(const TileGrid& grid) {
  return static_cast<int>(
      std::count_if(grid.begin(), grid.end(), [](const Tile& tile) { return tile.IsCell() && tile.TileLayers > 0; }));
}
// Cells with exactly that many tile layers.
inline int LayerHistogram(const TileGrid& grid, int layers) {
  return static_cast<int>(
      std::count_if(grid.begin(), grid.end(), [layers](const Tile& tile) { return tile.IsCell() && tile.TileLayers == layers; }));
}
