/*
 * Lets code that knows just the base interface reach the achievement manager; the class has no
 * fields of its own.
 */
#pragma once

#include "game/state/AchievementHooks.h"

// Game state's achievement seam served by `AchievementManagerInstance`.
class MetaAchievementHooks : public AchievementHooks {
 public:
  void OnResourceAdded(int kind) override;
  void OnResourceSpent(int kind) override;
  void OnObstacles() override;
  void CollectNewIds(std::vector<int>& ids) override;
  void EvaluateAll() override;
  void UpdateAll() override;
};
