/*
 * Measures three goals on the booster counters and tests them only when a level's progress is
 * reported. The sums are taken afresh from the global statistics at each test.
 */
#include "meta/achievements/AchievementBoosters.h"

#include <numeric>

#include "meta/MetaServices.h"

namespace {

// Levels left with three boosters or more: the last two bands of the per-level count.
constexpr int ThreeBoostersBand = 2;

std::int64_t FromFriends() { return StatisticsInstance.Boosters[BoosterFromFriends]; }
std::int64_t AllBoosters() {
  const auto& boosters = StatisticsInstance.Boosters;
  // Slot 0 is left out of the total.
  return std::accumulate(boosters.begin() + 1, boosters.end(), std::int64_t{0});
}
std::int64_t LevelsWithThreeBoosters() {
  const auto& levels = StatisticsInstance.BoostersPerLevel;
  // Indexes 2 and up are added: with bands of 7, 3, 2 and 1 levels the result is 2 + 1 = 3.
  return std::accumulate(levels.begin() + ThreeBoostersBand, levels.end(), std::int64_t{0});
}

}  // namespace

AchievementBoosters::AchievementBoosters()
    : GoalTableAchievement(
          {
              {38, 15, FromFriends},
              {39, 60, AllBoosters},
              {40, 4, LevelsWithThreeBoosters},
          },
          Listing::Listed) {}

void AchievementBoosters::OnProgress() { AdvanceAll(); }
