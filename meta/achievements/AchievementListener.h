#pragma once

// An outside achievements service. None is part of the game; the game reports progress and the
// total score to whatever is registered.
class AchievementListener {
 public:
  virtual ~AchievementListener() = default;
  virtual void ShowAchievements() = 0;
  // percent: 0..100 of the target; reached: the goal is not open; isNew: reached and not yet paid.
  virtual void ReportProgress(int id, int percent, bool reached, bool isNew) = 0;
  virtual void ReportScore(int points) = 0;
};
