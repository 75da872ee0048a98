#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Money goals, which the list never shows and which pay nothing: coins earned and gold spent. Only an
// evaluation sets them.
class AchievementMoney : public GoalTableAchievement {
 public:
  AchievementMoney();
};
