#pragma once

// What game state counts into the player's statistics. The statistics install an implementation;
// this base counts nothing, which is all there is until they are in.
class StatisticsHooks {
 public:
  virtual ~StatisticsHooks() = default;
  // MoneyEarned[kind] += amount.
  virtual void AddMoneyEarned(int /*kind*/, int /*amount*/) {}
  // MoneySpent[kind] += amount.
  virtual void AddMoneySpent(int /*kind*/, int /*amount*/) {}
  // Obstacles[type] += 1, for an obstacle of type 0..2 that lost its last hit point.
  virtual void AddObstacleDestroyed(int /*type*/) {}
  // A chain's (or bonus step's) score gain and its number of chain cells.
  virtual void RecordScoreGain(int /*gain*/, int /*chainCells*/) {}
};
