/*
 * Turns a bonus position into the list of cells it hits. Each shape function clears the caller's
 * vector, then offers candidate positions to one shared filter, so the loops may run past the
 * grid's edges freely.
 */
#include "game/field/BonusShapes.h"

#include <cstdlib>

#include "game/field/Field.h"

namespace {

void AddIfCell(const Field& field, Cell cell, std::vector<Cell>& cells) {
  // The validity test must come first: it keeps At from being asked for a position off the grid.
  if (cell.IsValid() && field.At(cell).IsCell()) cells.push_back(cell);
}

}  // namespace

void RowCells(const Field& field, int row, std::vector<Cell>& cells) {
  cells.clear();
  for (int column = 0; column < FieldColumns; ++column) AddIfCell(field, {row, column}, cells);
}

void ColumnCells(const Field& field, int column, std::vector<Cell>& cells) {
  cells.clear();
  for (int row = 0; row < FieldRows; ++row) AddIfCell(field, {row, column}, cells);
}

void DiagonalCells(const Field& field, Cell cell, std::vector<Cell>& cells) {
  cells.clear();
  // From row 2, column 5 the offset is 3, so row 0 gives column 3 and row 1 column 4.
  int offset = cell.Column - cell.Row;
  for (int row = 0; row < FieldRows; ++row) AddIfCell(field, {row, row + offset}, cells);
}

void AntiDiagonalCells(const Field& field, Cell cell, std::vector<Cell>& cells) {
  cells.clear();
  int sum = cell.Row + cell.Column;
  for (int row = 0; row < FieldRows; ++row) AddIfCell(field, {row, sum - row}, cells);
}

void BombCells(const Field& field, Cell cell, int halfRows, int halfColumns, bool withCorners, std::vector<Cell>& cells) {
  cells.clear();
  for (int dr = -halfRows; dr <= halfRows; ++dr) {
    for (int dc = -halfColumns; dc <= halfColumns; ++dc) {
      bool corner = std::abs(dr) == halfRows && std::abs(dc) == halfColumns;
      if (corner && !withCorners) continue;
      AddIfCell(field, {cell.Row + dr, cell.Column + dc}, cells);
    }
  }
}
