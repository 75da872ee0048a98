#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 21 to 25, reached at a level's end: levels with stars, and stars in all.
class AchievementStars : public GoalTableAchievement {
 public:
  AchievementStars();
  void OnProgress() override;
};
