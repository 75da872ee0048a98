/*
 * Ties four goals to the obstacle counters, three to one kind's count and one to the sum of the
 * whole array, and advances all four on an obstacle event.
 */
#include "meta/achievements/AchievementObstacles.h"

#include <numeric>

#include "game/level/DescObstacle.h"
#include "meta/MetaServices.h"

namespace {

std::int64_t Static() { return StatisticsInstance.Obstacles[StaticObstacle]; }
std::int64_t Locks() { return StatisticsInstance.Obstacles[LockObstacle]; }
std::int64_t Dynamic() { return StatisticsInstance.Obstacles[DynamicObstacle]; }
std::int64_t All() {
  const auto& obstacles = StatisticsInstance.Obstacles;
  // The 64-bit zero sets the type of the running sum; a plain 0 would add up in int.
  return std::accumulate(obstacles.begin(), obstacles.end(), std::int64_t{0});
}

}  // namespace

AchievementObstacles::AchievementObstacles()
    : GoalTableAchievement(
          {
              {17, 60, Static},
              {18, 70, Locks},
              {19, 120, Dynamic},
              {20, 400, All},
          },
          Listing::Listed) {}

void AchievementObstacles::OnObstacles() { AdvanceAll(); }
