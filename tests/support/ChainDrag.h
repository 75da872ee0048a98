#pragma once

#include <cstddef>
#include <vector>

#include "game/field/Cell.h"

class Field;
class GameFunctions;

// The chain's cells in an order a drag can follow, from its first cell: every cell once, returning
// over cells already taken where the chain branches (the head moves back onto them without
// unselecting anything).
std::vector<Cell> DragPath(const std::vector<Cell>& chain);

// A player's hand through the window's input: each call moves one step, pressing on the field's
// best chain while it waits for a move, then dragging through it cell by cell and letting go.
class ChainDrag {
 public:
  void Next(Field& field, GameFunctions& game);

 private:
  std::vector<Cell> Path;
  std::size_t Step = 0;
};
