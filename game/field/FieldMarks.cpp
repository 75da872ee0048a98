/*
 * Sorts cells by their marks into classes that may overlap: HasMark decides for one tile, and
 * counting and collecting both rely on it, so they agree for the same class.
 */
#include "game/field/FieldMarks.h"

#include "game/field/Field.h"

bool HasMark(const Tile& tile, MarkClass marks) {
  switch (marks) {
    case MarkClass::Chain:
      return tile.Mark == ChainMark || tile.Mark == DetonatedMark;
    case MarkClass::Removed:
      return tile.IsMarked();
    case MarkClass::Preview:
      return tile.Mark == PreviewMark;
  }
  return false;
}

void ClearMarks(Field& field) {
  for (Tile& tile : field.Grid) {
    tile.Mark = NoMark;
    // Links lead from tile to tile, so they go together with the marks, or an old chain could
    // still be followed.
    tile.NextLink = nullptr;
  }
  field.Head = Cell::None();
  field.PrevHead = Cell::None();
}

int CountMarked(const Field& field, MarkClass marks) {
  int count = 0;
  for (const Tile& tile : field.Grid) count += HasMark(tile, marks) ? 1 : 0;
  return count;
}

void CollectMarked(const Field& field, MarkClass marks, std::vector<Cell>& cells) {
  cells.clear();
  for (int index = 0; index < FieldCells; ++index) {
    if (HasMark(field.Grid[index], marks)) cells.push_back(Cell::AtIndex(index));
  }
}
