#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 17 to 20: obstacles destroyed, by kind and in all.
class AchievementObstacles : public GoalTableAchievement {
 public:
  AchievementObstacles();
  void OnObstacles() override;
};
