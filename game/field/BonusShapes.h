#pragma once

#include <vector>

#include "game/field/Cell.h"

class Field;

// The cells a bonus strikes, in row then column order; cells outside the grid and no cells are
// never part of a shape.
void RowCells(const Field& field, int row, std::vector<Cell>& cells);
void ColumnCells(const Field& field, int column, std::vector<Cell>& cells);
// The line through the cell where row - column stays the same.
void DiagonalCells(const Field& field, Cell cell, std::vector<Cell>& cells);
// The line through the cell where row + column stays the same.
void AntiDiagonalCells(const Field& field, Cell cell, std::vector<Cell>& cells);
// The block halfRows above and below and halfColumns left and right of the cell; without corners
// it leaves out the block's four corner cells.
void BombCells(const Field& field, Cell cell, int halfRows, int halfColumns, bool withCorners, std::vector<Cell>& cells);
