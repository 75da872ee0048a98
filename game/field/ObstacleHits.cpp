/*
 * Deals the hits a removal causes to obstacles and sends dynamic obstacles to neighbouring cells.
 * Both jobs gather cells through NeighbourCells, one asking for marked cells and the other for
 * free ones. A move is recorded in the obstacle itself as a pointer to its target tile, which
 * IsTargetOfMovingObstacle reads back to keep that cell from being chosen twice.
 */
#include "game/field/ObstacleHits.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"
#include "game/level/DescObstacle.h"

namespace {

const std::string ObstacleHitSound = "obstacle_hit.ogg";
constexpr float HitBoltSegment = 0.125f;  // of a tile
constexpr float HitBoltAmplitude = 1.0f / 6.0f;  // of a tile
constexpr float HitBoltCoreWidth = 2.0f;
constexpr float HitBoltGlowWidth = 7.0f;

void HitObstacleOn(Tile& tile) {
  if (!tile.Obstacle) return;
  tile.Obstacle->Hit();
  // The obstacle is destroyed at zero hit points, so the pointer may be null after this call.
  if (tile.Obstacle->HitPoints <= 0) tile.Obstacle.reset();
}

void SpawnObstacleHitBolt(const Field& field, Cell from, Cell obstacleCell) {
  LightningRequest bolt;
  bolt.From = field.At(from).Position;
  bolt.To = field.At(obstacleCell).Position;
  bolt.SegmentLength = TileSize * HitBoltSegment;
  bolt.Amplitude = TileSize * HitBoltAmplitude;
  bolt.CoreWidth = HitBoltCoreWidth;
  bolt.GlowWidth = HitBoltGlowWidth;
  // The tint comes from the marked neighbour, so its chip kind must still be in place when the
  // hits are dealt.
  bolt.TintChipKind = field.At(from).ChipKind;
  GameFieldEffects->SpawnLightning(bolt);
  GamePresentation->PlaySound(ObstacleHitSound);
}

bool IsFreeForObstacle(const Field& field, Cell cell) {
  const Tile& tile = field.At(cell);
  return tile.HasChip() && !tile.Obstacle && !IsTargetOfMovingObstacle(field, cell);
}

}  // namespace

int HitObstacles(Field& field, bool countOnly) {
  int hits = 0;
  std::vector<Cell> neighbours;
  for (int index = 0; index < FieldCells; ++index) {
    Tile& tile = field.Grid[index];
    if (!tile.Obstacle) continue;
    Cell cell = Cell::AtIndex(index);
    if (tile.IsMarked()) {
      ++hits;
      if (!countOnly) HitObstacleOn(tile);
    }
    NeighbourCells(field, cell, true, false, neighbours);
    hits += static_cast<int>(neighbours.size());
    if (countOnly) continue;
    // An obstacle with one hit point and three marked neighbours is gone after the first hit; the
    // other two hits do nothing to it, yet their bolts are drawn and all three are counted.
    for (Cell neighbour : neighbours) {
      HitObstacleOn(tile);
      SpawnObstacleHitBolt(field, neighbour, cell);
    }
  }
  return hits;
}

void NeighbourCells(const Field& field, Cell cell, bool markedOnly, bool freeOnly, std::vector<Cell>& cells) {
  // Clearing first lets a caller reuse one vector for many cells.
  cells.clear();
  for (int row = cell.Row - 1; row <= cell.Row + 1; ++row) {
    for (int column = cell.Column - 1; column <= cell.Column + 1; ++column) {
      Cell neighbour{row, column};
      if (neighbour == cell || !neighbour.IsValid()) continue;
      const Tile& tile = field.At(neighbour);
      if (!tile.IsCell()) continue;
      if (markedOnly && !HasMark(tile, MarkClass::Chain)) continue;
      if (freeOnly && !IsFreeForObstacle(field, neighbour)) continue;
      cells.push_back(neighbour);
    }
  }
}

bool IsTargetOfMovingObstacle(const Field& field, Cell cell) {
  // Targets are compared by address, so a tile must stay at its place in Grid while an obstacle
  // moves towards it.
  const Tile* target = &field.At(cell);
  for (const Tile& tile : field.Grid) {
    if (tile.Obstacle && tile.Obstacle->Moving && tile.Obstacle->Target == target) return true;
  }
  return false;
}

void MoveObstacle(Field& field, Cell cell) {
  std::vector<Cell> free;
  NeighbourCells(field, cell, false, true, free);
  // With no free neighbour the timer stays run out and nothing starts; the return also keeps the
  // modulo below from dividing by zero.
  if (free.empty()) return;
  Cell target = free[GameRandom.Next() % free.size()];
  // The caller must pass a cell that holds an obstacle, as the pointer is not tested here.
  Obstacle& obstacle = *field.At(cell).Obstacle;
  obstacle.Target = &field.At(target);
  obstacle.Moving = 1;
  obstacle.MoveAnim = static_cast<float>(obstacle.Type->MoveTime);
  // The next wait is set already, but TickObstacleMoves does not count it down while the obstacle
  // is moving.
  obstacle.MoveTimer = static_cast<float>(obstacle.Period);
  GamePresentation->PlaySound(obstacle.Type->MoveSound);
}

void TickObstacleMoves(Field& field) {
  for (Tile& tile : field.Grid) {
    Obstacle* obstacle = tile.Obstacle.get();
    if (obstacle && obstacle->Type->Type == DynamicObstacle && obstacle->ByTime == 0 && !obstacle->Moving) {
      // One unit per call: a Period of 3 reaches zero after three calls.
      obstacle->MoveTimer -= 1.0f;
    }
  }
}
