#pragma once

// A level's goal (`LevelMode`). Any other value is treated as the tile-layer goal.
enum LevelMode : int {
  ScoreGoal = 0,
  TileLayersGoal = 1,
  CollectGoal = 2,
  ClearChipsGoal = 3,
  // Clear the chips; the field is shown until the first touch, then covered.
  MemoryGoal = 4,
};
