#pragma once

#include "game/state/StatisticsHooks.h"

// Game state's statistics seam served by `StatisticsInstance`, the recording functions and the
// statistics files.
class MetaStatisticsHooks : public StatisticsHooks {
 public:
  void AddMoneyEarned(int kind, int amount) override;
  void AddMoneySpent(int kind, int amount) override;
  void AddObstacleDestroyed(int type) override;
  void RecordScoreGain(int gain, int chainCells) override;
  void RecordChain(int length, const std::array<int, BonusSlotCount>& bonusCounts) override;
  void CountPaidAction(int action) override;
  void ResetLevelCounters() override;
  void RecordLevelSession(int score, bool playedOut) override;
  void SaveStatistics() override;
};
