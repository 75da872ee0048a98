#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"
#include "game/level/TileGrid.h"

class DescDocument;
class DescWriter;
class Level;

// The record of one attempt at a level: the level keeps the live one, the statistics keep a copy of
// each level left.
struct SessionStat {
  TimeValue TimeOfDay;  // when the level was left
  std::string LevelName;
  std::vector<int> Boosters;  // booster ids taken into the level
  int Moves = 0;
  int Time = 0;  // seconds played
  int Score = 0;
  int PctgComplete = 0;
  int StarsNum = 0;
  std::vector<int> InGameActions;  // every action used, in order
  // [0] extra moves or time taken at the continue offer; [1] bought during play.
  std::vector<int> BuyExtraTime = {0, 0};

  // Back to a new record's values, keeping the level name and the boosters.
  void ResetKeepingLevel() {
    SessionStat fresh;
    fresh.LevelName = std::move(LevelName);
    fresh.Boosters = std::move(Boosters);
    *this = std::move(fresh);
  }

  // Takes each field whose key the block holds; the others keep their values.
  void Read(const DescDocument& block);
  // The ten keys in field order; the time of day in whole seconds.
  void Write(DescWriter& writer) const;
  // The time of day now, and the moves, seconds, score, goal progress and stars of the level as it
  // stands on its field.
  void FillFromLevel(const Level& level, const TileGrid& grid);
};
