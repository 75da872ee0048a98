#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 38 to 40, reached at a level's end: boosters taken into levels.
class AchievementBoosters : public GoalTableAchievement {
 public:
  AchievementBoosters();
  void OnProgress() override;
};
