#pragma once

#include <array>

#include "game/level/BonusKind.h"

// What the game counts into the player's statistics and when it saves them: resources, obstacles,
// score gains, chains and paid in-game actions, and the level's start and end. The statistics
// install an implementation; this base counts and saves nothing, which is all there is without
// them.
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
  // A removed chain: its chain cells and, by bonus slot, the bonuses (1..8) and wildcards (9) in it.
  virtual void RecordChain(int /*length*/, const std::array<int, BonusSlotCount>& /*bonusCounts*/) {}
  // One use of an in-game action paid with gold.
  virtual void CountPaidAction(int /*action*/) {}
  // A level starts: its own counts of chains and paid actions begin at nothing.
  virtual void ResetLevelCounters() {}
  // A level ends with that score; playedOut: no moves or time were left.
  virtual void RecordLevelSession(int /*score*/, bool /*playedOut*/) {}
  // "statistics.txt", then "sessions.txt".
  virtual void SaveStatistics() {}
};
