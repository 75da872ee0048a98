/*
 * Closes the gaps a removal leaves by walking each line from the end chips fall towards and
 * cutting it into segments, which FillSegment compacts one at a time. Marks tell which cells count
 * as emptied and are not cleared here, so they must still be set when Gravity runs and be cleared
 * before it runs again.
 */
#include "game/field/FieldGravity.h"

#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/DescObstacle.h"

namespace {

// New chips start further away the later they come: each one step times this more.
constexpr float NewChipSpacing = 1.2f;

struct GravityWalk {
  bool AlongColumns;  // each line is a column (down, up), else a row
  bool FromHighEnd;   // the walk starts at row or column 7
  Point Step;         // towards where new chips come from, in tiles
};

bool IsLock(const Tile& tile) { return tile.Obstacle && tile.Obstacle->Type->Type == LockObstacle; }

// Index 0 is where chips come to rest, the last index where new ones enter. With four cells
// holding A, marked, B, marked, A stays, B moves to index 1, and indexes 2 and 3 take new chips
// that start 2 and 2.4 tiles from their cells.
void FillSegment(const std::vector<Tile*>& segment, bool refill, Point step) {
  if (segment.empty()) return;
  bool newChips = refill && !IsLock(*segment.back());
  std::vector<Tile*> survivors;
  for (Tile* tile : segment) {
    if (!tile->IsMarked() && tile->ChipKind != EmptyCell) survivors.push_back(tile);
  }
  if (survivors.size() == segment.size()) return;
  // Copying in place works because a survivor never comes from a lower index than its new one, so
  // no chip is overwritten before it is read.
  for (std::size_t i = 0; i < survivors.size(); ++i) {
    Tile& cell = *segment[i];
    if (survivors[i] == &cell) continue;
    cell.ChipKind = survivors[i]->ChipKind;
    cell.BonusKind = survivors[i]->BonusKind;
    cell.FallStart = survivors[i]->Position;
  }
  float gap = static_cast<float>(segment.size() - survivors.size());
  Point offset{step.x * TileSize, step.y * TileSize};
  for (std::size_t i = survivors.size(); i < segment.size(); ++i) {
    Tile& cell = *segment[i];
    cell.ChipKind = newChips ? CurrentLevel.SpawnColour() : EmptyCell;
    cell.BonusKind = NoBonus;
    cell.FallStart = {cell.Position.x + gap * offset.x, cell.Position.y + gap * offset.y};
    offset = {offset.x * NewChipSpacing, offset.y * NewChipSpacing};
  }
}

void FallAlongLine(Field& field, const GravityWalk& walk, int line, bool refill) {
  std::vector<Tile*> segment;
  for (int i = 0; i < FieldRows; ++i) {
    int along = walk.FromHighEnd ? FieldRows - 1 - i : i;
    Tile& tile = walk.AlongColumns ? field.At({along, line}) : field.At({line, along});
    if (!tile.IsCell()) {
      FillSegment(segment, refill, walk.Step);
      segment.clear();
      continue;
    }
    segment.push_back(&tile);
    // The lock joins the segment as its last cell, where FillSegment looks for it to hold back new
    // chips; the cells beyond start a segment of their own.
    if (IsLock(tile)) {
      FillSegment(segment, refill, walk.Step);
      segment.clear();
    }
  }
  FillSegment(segment, refill, walk.Step);
}

}  // namespace

void Gravity(Field& field, bool refill) {
  GravityWalk walk;
  switch (field.Gravity) {
    case GravityDown:
      walk = {true, true, {0.0f, -1.0f}};
      break;
    case GravityUp:
      walk = {true, false, {0.0f, 1.0f}};
      break;
    case GravityRight:
      walk = {false, true, {-1.0f, 0.0f}};
      break;
    case GravityLeft:
      walk = {false, false, {1.0f, 0.0f}};
      break;
    default:
      return;
  }
  for (int line = 0; line < FieldRows; ++line) FallAlongLine(field, walk, line, refill);
}
