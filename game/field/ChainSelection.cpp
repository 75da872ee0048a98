/*
 * Turns finger positions into a chain of marked cells. A position is mapped to a cell, and a cell
 * that may join goes through SelectChainCell, which moves Head, keeps the old one in PrevHead and
 * marks the cell. The join rules read that state back: a wildcard head looks at its NextLink, a
 * coloured head at its own kind and at PrevHead. The release judges the marks by their number and
 * either starts the removal or clears them.
 */
#include "game/field/ChainSelection.h"

#include <cmath>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"
#include "game/field/FieldOutline.h"
#include "game/field/TutorialSteps.h"

namespace {

// From a wildcard a straight step needs the finger near the cell's centre, so that a drag along a
// diagonal does not pick up the orthogonal neighbours it grazes.
constexpr float WildcardStraightReach = 0.6f;

// Cells a chain can never hold: none, obstacles, empty cells, and cells outside the tutorial's.
bool CanHoldChain(const Field& field, Cell cell) {
  if (!cell.IsValid()) return false;
  const Tile& tile = field.At(cell);
  if (tile.Obstacle || !tile.HasChip()) return false;
  return !(field.State == Tutorial && IsCellLockedByTutorial(field, cell));
}

bool WithinWildcardReach(const Field& field, Cell cell, Point at) {
  const Point& centre = field.At(cell).Position;
  float distance = std::hypot(at.x - centre.x, at.y - centre.y);
  return distance <= WildcardStraightReach * TileSize;
}

bool JoinsWildcardHead(const Field& field, Cell cell, Point at) {
  const Tile& head = field.At(field.Head);
  bool straight = cell.Row == field.Head.Row || cell.Column == field.Head.Column;
  // Only steps along a row or column are held to the reach, 36 units for a cell size of 60;
  // diagonal steps pass at any distance.
  if (straight && !WithinWildcardReach(field, cell, at)) return false;
  const Tile& tile = field.At(cell);
  // NextLink is the chip picked right after this wildcard. Without one any colour may follow; once
  // it is set, a drag that returns to the wildcard can add only that kind or more wildcards.
  return !head.NextLink || tile.ChipKind == head.NextLink->ChipKind || tile.ChipKind == WildcardChip;
}

bool JoinsColourHead(const Field& field, Cell cell) {
  const Tile& tile = field.At(cell);
  int headKind = field.At(field.Head).ChipKind;
  if (tile.ChipKind == headKind || tile.ChipKind == WildcardChip) return true;
  // The finger may overshoot a corner: a cell of the previous head's colour next to it still joins.
  return field.PrevHead.IsValid() && IsAdjacent(field.PrevHead, cell) &&
         tile.ChipKind == field.At(field.PrevHead).ChipKind;
}

}  // namespace

void StartSelection(Field& field, Point at) {
  Cell cell = field.CellAt(at);
  if (cell == field.Head || !CanHoldChain(field, cell)) return;
  field.Dragging = true;
  SelectChainCell(field, cell);
}

void MoveSelection(Field& field, Point at) {
  Cell cell = field.CellAt(at);
  if (cell == field.Head || !CanHoldChain(field, cell)) return;
  // A marked cell needs no adjacency or colour test, since choosing it again moves the head and
  // adds nothing to the chain.
  if (field.At(cell).IsMarked()) {
    SelectChainCell(field, cell);
    return;
  }
  if (!field.Head.IsValid() || !IsAdjacent(field.Head, cell)) return;
  bool joins = field.At(field.Head).ChipKind == WildcardChip ? JoinsWildcardHead(field, cell, at)
                                                             : JoinsColourHead(field, cell);
  if (joins) SelectChainCell(field, cell);
}

void SelectChainCell(Field& field, Cell cell) {
  if (cell != field.Head) {
    field.PrevHead = field.Head;
    field.Head = cell;
  }
  Tile& tile = field.At(cell);
  // The head has already moved by now; a cell marked before gets no second sound, no new link and
  // no new outline.
  if (tile.IsMarked()) return;
  GameFieldAssets->PlayTileSelectSound();
  tile.Mark = ChainMark;
  if (field.PrevHead.IsValid()) {
    Tile& previous = field.At(field.PrevHead);
    if (previous.ChipKind == WildcardChip) previous.NextLink = &tile;
  }
  BuildSelectionOutline(field);
}

bool ReleaseSelection(Field& field) {
  int marked = CountMarked(field, MarkClass::Removed);
  // Outside Play, a cell step of the tutorial wants exactly as many marks as it has cells: a step
  // of 4 refuses 3 and 5 alike.
  bool accepted = field.State != Play && IsCellStep(field)
                      ? marked == static_cast<int>(field.TutorialSteps[field.TutorialStep].size())
                      : marked >= ShortestChain;
  if (accepted) {
    field.SetState(RemoveChain);
  } else {
    ClearMarks(field);
  }
  field.SelectionQuads.clear();
  return accepted;
}
