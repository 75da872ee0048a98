#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 0 to 3, 11 and 12: long chains, many long chains, long chains in a row, chips in chains.
class AchievementChainLength : public GoalTableAchievement {
 public:
  AchievementChainLength();
  void OnChain(int length) override;
};
