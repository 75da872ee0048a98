/*
 * Spreads a removal through the bonuses it touches and shows the result. ApplyBonuses triggers
 * marked bonuses, whose strikes mark further tiles, until no new bonus is caught. Line bonuses
 * also leave records in the field's StrikeRecords, which SpawnStrikeLightnings later turns into
 * bolts and empties; bombs spawn their particles at once and leave no record. Marks have to stay
 * in place while ApplyBonuses runs, because they are how one bonus sets off another.
 */
#include "game/field/BonusStrikes.h"

#include <algorithm>
#include <array>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/BonusShapes.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"

namespace {

// The half sizes leave out the centre: 1 by 2 covers three rows and five columns, 15 cells at
// most.
struct BombShape {
  int HalfRows;
  int HalfColumns;
  bool WithCorners;
  const char* Effect;  // empty for none
};

// By bonus kind 5..8.
constexpr std::array<BombShape, 4> BombShapes = {{
    {1, 1, true, "fireball_small"},
    {1, 2, true, ""},
    {2, 1, true, ""},
    {2, 2, false, "fireball_large"},
}};

constexpr int BombEffectLayer = 4;
constexpr int BoltsPerStrike = 3;
constexpr float BoltSegment = 0.25f;    // of a tile
constexpr float BoltAmplitude = 0.25f;  // of a tile
constexpr float BoltCoreWidth = 3.0f;
constexpr float BoltGlowWidth = 9.0f;
constexpr float BoltJitter = 0.3f;  // of a tile, either way
constexpr int StrikeKeyColumnWeight = 100;

// The record keeps its own copy of the line, which lets TriggerBonus refill the same vector for a
// second line.
void StrikeLineCells(Field& field, Cell bonusCell, const std::vector<Cell>& line, int kind) {
  MarkStruck(field, line);
  field.StrikeRecords.push_back({line, bonusCell, kind});
}

void TriggerBomb(Field& field, Cell cell, const BombShape& shape) {
  std::vector<Cell> cells;
  BombCells(field, cell, shape.HalfRows, shape.HalfColumns, shape.WithCorners, cells);
  MarkStruck(field, cells);
  if (*shape.Effect) GamePresentation->SpawnCellParticles(shape.Effect, field.At(cell).Position, BombEffectLayer);
}

// Sums over the cells alone, so two strikes on the same cells get equal keys whatever their kind
// or bonus cell. Cells at row 4, columns 0 and 1 give 4 + 104 = 108.
int StrikeKey(const StrikeRecord& record) {
  int key = 0;
  for (Cell cell : record.Cells) key += cell.Column * StrikeKeyColumnWeight + cell.Row;
  return key;
}

float BoltJitterOffset() {
  // Maps the random range onto -1 to 1 before scaling: a draw of 0 gives -0.3 of a tile, a draw of
  // RandomMax +0.3. The cast keeps the division from being done in integers.
  return static_cast<float>(2 * GameRandom.Next() - RandomGenerator::RandomMax) / RandomGenerator::RandomMax *
         BoltJitter * TileSize;
}

// The bolt's ends: the line's extent, reaching half a cell and border beyond its end cells.
void StrikeEnds(const Field& field, const StrikeRecord& record, Point& start, Point& end) {
  // Needs at least one cell in the record. A triggered bonus provides it, since its own cell lies
  // on its line.
  const Point& first = field.At(record.Cells.front()).Position;
  float xMin = first.x, xMax = first.x, yMin = first.y, yMax = first.y;
  for (Cell cell : record.Cells) {
    const Point& position = field.At(cell).Position;
    xMin = std::min(xMin, position.x);
    xMax = std::max(xMax, position.x);
    yMin = std::min(yMin, position.y);
    yMax = std::max(yMax, position.y);
  }
  // With a tile size of 60 and a border of 4 the reach is 32, so a row centred from x 100 to 300
  // gets a bolt from 68 to 332.
  float reach = TileBorderWidth * 0.5f + TileSize * 0.5f;
  // Only the anti-diagonal runs from the largest y to the smallest, because its column falls as
  // its row rises.
  start = {xMin, record.Kind == AntiDiagonalStrike ? yMax : yMin};
  end = {xMax, record.Kind == AntiDiagonalStrike ? yMin : yMax};
  if (record.Kind != ColumnStrike) {
    start.x -= reach;
    end.x += reach;
  }
  if (record.Kind == ColumnStrike || record.Kind == DiagonalStrike) {
    start.y -= reach;
    end.y += reach;
  } else if (record.Kind == AntiDiagonalStrike) {
    start.y += reach;
    end.y -= reach;
  }
}

void SpawnStrikeBolts(const Field& field, const StrikeRecord& record) {
  LightningRequest bolt;
  StrikeEnds(field, record, bolt.From, bolt.To);
  bolt.SegmentLength = TileSize * BoltSegment;
  bolt.Amplitude = TileSize * BoltAmplitude;
  bolt.CoreWidth = BoltCoreWidth;
  bolt.GlowWidth = BoltGlowWidth;
  // Read when the bolts are spawned, not when the bonus struck, so a chip changed in between would
  // change the tint.
  bolt.TintChipKind = field.At(record.BonusCell).ChipKind;
  for (int i = 0; i < BoltsPerStrike; ++i) {
    LightningRequest jittered = bolt;
    if (record.Kind == RowStrike || record.Kind == ColumnStrike) {
      // Each end moves on its own, across the line and not along it, so the bolts of one strike
      // tilt differently. Diagonal bolts get no such shift.
      float startOffset = BoltJitterOffset();
      float endOffset = BoltJitterOffset();
      float& from = record.Kind == RowStrike ? jittered.From.y : jittered.From.x;
      float& to = record.Kind == RowStrike ? jittered.To.y : jittered.To.x;
      from += startOffset;
      to += endOffset;
    }
    GameFieldEffects->SpawnLightning(jittered);
  }
}

}  // namespace

bool CarriesBonus(const Tile& tile) {
  return tile.IsCell() && tile.BonusKind >= RowLineBonus && tile.BonusKind <= LastBonusKind;
}

// Repeats until a scan finds no more bonuses than were triggered. If marked bonus A strikes bonus
// B, the scans find 1, then 2, then 2 again, and it stops. The processed flags last for one call
// only, so a second call on the same marks would trigger everything again.
void ApplyBonuses(Field& field) {
  std::array<bool, FieldCells> processed{};
  std::vector<int> pending;
  std::size_t processedCount = 0;
  while (true) {
    for (int index : pending) {
      if (processed[index]) continue;
      TriggerBonus(field, Cell::AtIndex(index));
      processed[index] = true;
      ++processedCount;
    }
    pending.clear();
    for (int index = 0; index < FieldCells; ++index) {
      const Tile& tile = field.Grid[index];
      // Bonuses already triggered are collected again on purpose, as the exit test compares the
      // full count with processedCount.
      if (tile.IsMarked() && CarriesBonus(tile)) pending.push_back(index);
    }
    if (pending.size() == processedCount) return;
  }
}

void TriggerBonus(Field& field, Cell cell) {
  int kind = field.At(cell).BonusKind;
  std::vector<Cell> line;
  switch (kind) {
    case RowLineBonus:
      RowCells(field, cell.Row, line);
      StrikeLineCells(field, cell, line, RowStrike);
      break;
    case ColumnLineBonus:
      ColumnCells(field, cell.Column, line);
      StrikeLineCells(field, cell, line, ColumnStrike);
      break;
    case CrossLinesBonus:
      RowCells(field, cell.Row, line);
      StrikeLineCells(field, cell, line, RowStrike);
      ColumnCells(field, cell.Column, line);
      StrikeLineCells(field, cell, line, ColumnStrike);
      break;
    case DiagonalsBonus:
      DiagonalCells(field, cell, line);
      StrikeLineCells(field, cell, line, DiagonalStrike);
      AntiDiagonalCells(field, cell, line);
      StrikeLineCells(field, cell, line, AntiDiagonalStrike);
      break;
    default:
      // Keeps the table index in range and leaves BonusUsed alone for unknown kinds. Kind 7 picks
      // entry 2, five rows by three columns. A new bomb kind needs a new table entry.
      if (kind < FirstFireballBonus || kind > LastBonusKind) return;
      TriggerBomb(field, cell, BombShapes[kind - FirstFireballBonus]);
      break;
  }
  field.BonusUsed[kind] = true;
}

// Tiles already marked keep their mark, so a strike across the dragged chain does not turn its
// chain marks into struck ones.
void MarkStruck(Field& field, const std::vector<Cell>& cells) {
  for (Cell cell : cells) {
    Tile& tile = field.At(cell);
    if (tile.IsCell() && !tile.IsMarked()) tile.Mark = StruckMark;
  }
}

void DedupStrikeRecords(Field& field) {
  std::vector<StrikeRecord>& records = field.StrikeRecords;
  // Sorting brings equal keys together, as std::unique only drops neighbours. Being stable, it
  // lets the strike recorded first survive, and with it the bonus cell that tints the bolts.
  std::stable_sort(records.begin(), records.end(),
                   [](const StrikeRecord& a, const StrikeRecord& b) { return StrikeKey(a) < StrikeKey(b); });
  auto sameKey = [](const StrikeRecord& a, const StrikeRecord& b) { return StrikeKey(a) == StrikeKey(b); };
  records.erase(std::unique(records.begin(), records.end(), sameKey), records.end());
}

void SpawnStrikeLightnings(Field& field) {
  DedupStrikeRecords(field);
  for (const StrikeRecord& record : field.StrikeRecords) SpawnStrikeBolts(field, record);
  // Emptied so that the next removal does not show these strikes again.
  field.StrikeRecords.clear();
}
