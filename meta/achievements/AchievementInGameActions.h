#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Goals 26 to 37, reached at a level's end: in-game actions paid for, in all and within one level.
// Actions without a goal (change gravity; skip level within one level) are left out.
class AchievementInGameActions : public GoalTableAchievement {
 public:
  AchievementInGameActions();
  void OnProgress() override;
};
