/*
 * Plays a chain of field cells as one mouse drag, a single window event per call of Next. Path and
 * Step carry the drag between calls: an empty Path means no button is held.
 */
#include "tests/support/ChainDrag.h"

#include <set>

#include "engine/platform/RunGame.h"
#include "engine/platform/WindowEvent.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/Field.h"

namespace {

// Walks depth first and adds the cell again after each branch, so neighbouring path entries are
// adjacent. If A touches B, and B touches C and D, the path is A B C B D B A.
void Walk(Cell cell, const std::vector<Cell>& chain, std::set<int>& taken, std::vector<Cell>& path) {
  taken.insert(cell.Index());
  path.push_back(cell);
  for (Cell next : chain) {
    if (taken.count(next.Index()) || !IsAdjacent(cell, next)) continue;
    Walk(next, chain, taken, path);
    path.push_back(cell);
  }
}

}  // namespace

std::vector<Cell> DragPath(const std::vector<Cell>& chain) {
  std::vector<Cell> path;
  if (chain.empty()) return path;
  std::set<int> taken;
  Walk(chain.front(), chain, taken, path);
  return path;
}

void ChainDrag::Next(Field& field, GameFunctions& game) {
  if (Step < Path.size()) {
    Point at = field.At(Path[Step++]).Position;
    WindowProc({WindowEvent::Kind::MouseMove, at.x, at.y}, game);
  } else if (!Path.empty()) {
    // The walk ends where it began, so the release lands on the chain's first cell.
    Point at = field.At(Path.back()).Position;
    WindowProc({WindowEvent::Kind::LeftUp, at.x, at.y}, game);
    Path.clear();
  } else if (field.State == Play && !field.Candidates.empty()) {
    Path = DragPath(ChainCells(field, field.Candidates.front().Chain));
    Point at = field.At(Path.front()).Position;
    WindowProc({WindowEvent::Kind::LeftDown, at.x, at.y}, game);
    Step = 1;
  }
}
