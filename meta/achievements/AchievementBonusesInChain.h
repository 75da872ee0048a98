#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 4 to 10: bonuses and wildcards taken in chains, in all and at once.
class AchievementBonusesInChain : public GoalTableAchievement {
 public:
  AchievementBonusesInChain();
  void OnBonusesInChain() override;
};
