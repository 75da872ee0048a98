#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 13 to 16: big score gains during play; a level's score and the total at a level's end.
class AchievementScore : public GoalTableAchievement {
 public:
  AchievementScore();
  void OnProgress() override;
  void OnScore() override;
};
