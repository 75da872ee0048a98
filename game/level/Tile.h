#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Point.h"
#include "game/level/Obstacle.h"

class Level;

// Chip kinds 0..8 are colours (indexes into the level's Subset); the others follow.
constexpr int ChipColours = 9;
constexpr int WildcardChip = 100;
constexpr int EmptyCell = 150;
constexpr int NoCell = 200;
// Never stored: the kind drawn for a covered chip under the memory goal.
constexpr int CoveredChip = 250;

// Marks of a cell during selection and removal.
enum TileMark : int { NoMark = 0, ChainMark = 1, StruckMark = 2, PreviewMark = 3, DetonatedMark = 4 };

// One cell of the play field.
class Tile {
 public:
  int ChipKind = NoCell;
  int BonusKind = 0;
  int TileLayers = 0;  // 0..3
  int Mark = NoMark;
  // On a wildcard head: the cell selected right after it.
  Tile* NextLink = nullptr;
  Point Position;   // centre on screen, pixels
  Point FallStart;  // where the chip's fall animation starts
  std::unique_ptr<::Obstacle> Obstacle;
  float Phase = 0.0f;          // ms, the chip's animation clock
  float WildcardTime = -1.0f;  // ms into the wildcard's one-shot animation; -1 when not running

  // A no-cell without chip, bonus, layers, mark, link or obstacle.
  void Clear();
  // Reads a level's cell code (see the level files), drawing random colours from the level's
  // spawn table.
  void Parse(const std::string& code, const Level& level);
  // Replaces the cell's obstacle with a new one of the named type; false, and no obstacle, when no
  // such type is registered.
  bool SetObstacle(const std::string& typeName);
  bool IsMarked() const { return Mark == ChainMark || Mark == StruckMark || Mark == DetonatedMark; }
  bool HasChip() const { return ChipKind != EmptyCell && ChipKind != NoCell; }
  bool IsCell() const { return ChipKind != NoCell; }
  // Advances the obstacle and the wildcard animation by a frame of deltaMs. Returns true when a
  // moving obstacle changed cells in this update, so the field must be analysed again.
  bool Update(float deltaMs, float wildcardAnimationPeriodMs);

 private:
  void ParseChip(const std::string& code, const Level& level);
  // Returns false when the code names no obstacle.
  bool ParseObstacle(const std::string& code);
  // The moves (after "m") or seconds (after "t") between a moving obstacle's moves.
  void ParseMovePeriod(const std::string& code);
  void ParseBonus(const std::string& code);
};
