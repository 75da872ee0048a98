#include "meta/achievements/AchievementStars.h"

#include <array>

#include "game/GameServices.h"

namespace {

// Levels finished with one, two and three stars, over every pack.
std::array<int, 3> StarLevels() {
  std::array<int, 3> counts{};
  for (const LevelPack& pack : LevelPacks.Packs) pack.CountStars(counts);
  return counts;
}

std::int64_t ThreeStarLevels() { return StarLevels()[2]; }
std::int64_t TwoOrMoreStarLevels() {
  std::array<int, 3> counts = StarLevels();
  return std::int64_t{counts[1]} + counts[2];
}
std::int64_t LevelsWithStars() {
  std::array<int, 3> counts = StarLevels();
  return std::int64_t{counts[0]} + counts[1] + counts[2];
}
std::int64_t Stars() {
  std::int64_t stars = 0;
  for (const LevelPack& pack : LevelPacks.Packs) stars += pack.TotalStars();
  return stars;
}

}  // namespace

// Three-star levels come first in the list, then two or more, then one or more.
AchievementStars::AchievementStars()
    : GoalTableAchievement(
          {
              {23, 25, ThreeStarLevels},
              {22, 50, TwoOrMoreStarLevels},
              {21, 54, LevelsWithStars},
              {24, 100, Stars},
              {25, 200, Stars},
          },
          Listing::Listed) {}

void AchievementStars::OnProgress() { AdvanceAll(); }
