/*
 * Turns whole-field moves into separate path effects: each cell gets one three-point path, shared
 * by its pieces so that they travel together. The Spawn helpers look up a piece's picture, skip
 * what the cell lacks and end in SpawnPiece. Durations come from the field's StateTimer, so the
 * state's time must be set before these functions run.
 */
#include "game/field/FieldFlights.h"

#include <vector>

#include "engine/EngineServices.h"
#include "engine/fx/ParticleEffects.h"
#include "game/GameServices.h"
#include "game/field/BonusStrikes.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/ChipDrawing.h"
#include "game/field/EarnedBonuses.h"
#include "game/field/Field.h"
#include "game/level/DescObstacle.h"
#include "game/state/ChipSpriteSets.h"

namespace {

constexpr Cell CentreCellAbove{3, 3};
constexpr Cell CentreCellBelow{4, 4};
constexpr float FullTurnDegrees = 360.0f;
// Flying out, a cell drifts up to 2.5 cells sideways and takes 60 to 90 % of the pause.
constexpr float FlyOutDrift = 5.0f;
constexpr float FlyOutDriftCentre = 2.5f;
constexpr float FlyOutShortest = 0.6f;
constexpr float FlyOutSpread = 0.3f;

void SpawnPiece(float durationMs, const std::vector<Point>& path, Texture* texture, const Rect& uv) {
  // A piece without a picture would show nothing.
  if (!texture) return;
  SpawnPathFX(durationMs, path, {TileSize, TileSize}, texture, uv, "", 0.0f, FullTurnDegrees, 1.0f, 1.0f);
}

void SpawnChipPiece(float durationMs, const std::vector<Point>& path, const Tile& tile) {
  if (!tile.HasChip()) return;
  Rect uv;
  Texture* texture = ChipFrameUV(tile.ChipKind, uv);
  SpawnPiece(durationMs, path, texture, uv);
}

void SpawnBonusPiece(float durationMs, const std::vector<Point>& path, const Tile& tile) {
  if (!CarriesBonus(tile)) return;
  Rect uv;
  Texture* texture = ChipBonusSprite(tile.ChipKind, tile.BonusKind, 0, uv);
  SpawnPiece(durationMs, path, texture, uv);
}

void SpawnObstaclePiece(float durationMs, const std::vector<Point>& path, const Tile& tile) {
  if (!tile.Obstacle || !tile.Obstacle->Type) return;
  Rect uv;
  // The picture is looked up once, with 0 where DrawObstacle passes the running phase, so the
  // obstacle keeps the same frame for the whole flight.
  Texture* texture = tile.Obstacle->Type->FrameUV(tile.Obstacle->HitPoints, 0, uv);
  SpawnPiece(durationMs, path, texture, uv);
}

// Scales a random draw linearly to the share: half of RandomMax with a share of 5 gives 2.5.
float RandomShare(float share) {
  return static_cast<float>(GameRandom.Next()) * share / static_cast<float>(RandomGenerator::RandomMax);
}

}  // namespace

Point FieldCentre(const Field& field) {
  const Point& above = field.At(CentreCellAbove).Position;
  const Point& below = field.At(CentreCellBelow).Position;
  return {(above.x + below.x) / 2, (above.y + below.y) / 2};
}

void IntroAnimation(const Field& field) {
  Point centre = FieldCentre(field);
  for (const Tile& tile : field.Grid) {
    if (!tile.IsCell()) continue;
    std::vector<Point> path{RandomBorderPoint(field), centre, tile.Position};
    SpawnChipPiece(field.StateTimer, path, tile);
    SpawnBonusPiece(field.StateTimer, path, tile);
    SpawnObstaclePiece(field.StateTimer, path, tile);
  }
}

// Runs after the chips have changed places: the chip now at an index starts from ShuffleGrid's
// position at that index, so both grids must be filled before the call.
void ShuffleAnimation(const Field& field) {
  Point centre = FieldCentre(field);
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& tile = field.Grid[index];
    if (!IsMovableChip(tile)) continue;
    std::vector<Point> path{field.ShuffleGrid[index].Position, centre, tile.Position};
    SpawnChipPiece(field.StateTimer, path, tile);
    SpawnBonusPiece(field.StateTimer, path, tile);
  }
}

void ChipsFlyOut(const Field& field) {
  for (const Tile& tile : field.Grid) {
    if (!tile.IsCell()) continue;
    const Point& at = tile.Position;
    float drift = RandomShare(FlyOutDrift) - FlyOutDriftCentre;
    // Screen y grows downwards, so the middle point is one cell up and the last lies a cell past
    // the bottom edge. A random share of 4 gives a drift of 1.5 cells to the right.
    std::vector<Point> path{at, {at.x, at.y - TileSize}, {at.x + drift * TileSize, Graphics.ScreenHeight + TileSize}};
    // With 1000 ms on the timer a cell takes 600 to 900 ms, so its flight ends within the pause.
    float durationMs = field.StateTimer * (FlyOutShortest + RandomShare(FlyOutSpread));
    SpawnChipPiece(durationMs, path, tile);
    SpawnBonusPiece(durationMs, path, tile);
    SpawnObstaclePiece(durationMs, path, tile);
  }
}
