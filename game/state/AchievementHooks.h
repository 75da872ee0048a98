#pragma once

#include <vector>

// What game state tells the achievements. The achievement manager installs an implementation; this
// base hears nothing and has nothing reached, which is all there is without achievements.
class AchievementHooks {
 public:
  virtual ~AchievementHooks() = default;
  // AchievementManager::OnResourceAdded and ::OnResourceSpent, by resource kind.
  virtual void OnResourceAdded(int /*kind*/) {}
  virtual void OnResourceSpent(int /*kind*/) {}
  // Achievement::OnObstacles on every achievement: an obstacle was destroyed.
  virtual void OnObstacles() {}
  // AchievementManager::CollectNewIds: the ids of the goals reached and not yet claimed.
  virtual void CollectNewIds(std::vector<int>& ids) { ids.clear(); }
  // AchievementManager::EvaluateAll, at a level's start.
  virtual void EvaluateAll() {}
  // AchievementManager::UpdateAll, at a level's end: the goals tested only then.
  virtual void UpdateAll() {}
};
