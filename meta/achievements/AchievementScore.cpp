/*
 * Reads four score goals from the stored statistics and advances them in pairs, two on a score
 * event and two on a progress event.
 */
#include "meta/achievements/AchievementScore.h"

#include "meta/MetaServices.h"

namespace {

// These index the constructor's table, so names and rows must keep the same order: LevelScore is
// 2, the row of goal 15.
enum Position { Gains3k, Gain8k, LevelScore, TotalScore };

std::int64_t GainsOf3k() { return StatisticsInstance.TurnScoresAtLeast(3000); }
std::int64_t GainsOf8k() { return StatisticsInstance.TurnScoresAtLeast(8000); }
std::int64_t BestLevelScore() { return StatisticsInstance.ScorePerLevel; }
std::int64_t ScoreInAll() { return StatisticsInstance.TotalScore; }

}  // namespace

AchievementScore::AchievementScore()
    : GoalTableAchievement(
          {
              {13, 20, GainsOf3k},
              {14, 1, GainsOf8k},
              {15, 100000, BestLevelScore},
              {16, 1000000, ScoreInAll},
          },
          Listing::Listed) {}

void AchievementScore::OnProgress() {
  Advance(At(LevelScore));
  Advance(At(TotalScore));
}

void AchievementScore::OnScore() {
  Advance(At(Gains3k));
  Advance(At(Gain8k));
}
