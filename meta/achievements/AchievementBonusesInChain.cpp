/*
 * Measures seven goals on the bonus and wildcard counters of the global statistics. Goals 4 to 6
 * use running totals, goals 7 to 10 the per-chain figures. The table stores functions, not values,
 * so each test reads the counters as they are at that moment.
 */
#include "meta/achievements/AchievementBonusesInChain.h"

#include <numeric>

#include "meta/MetaServices.h"

namespace {

// Both ends are included, hence the + 1. The 64-bit start value makes the whole sum 64-bit.
std::int64_t SumOfBonuses(int first, int last) {
  const auto& bonuses = StatisticsInstance.Bonuses;
  return std::accumulate(bonuses.begin() + first, bonuses.begin() + last + 1, std::int64_t{0});
}

std::int64_t AreaBonuses() { return SumOfBonuses(FirstFireballBonus, LastBonusKind); }
// Stops one slot before the first fireball bonus, where the area sum begins, so no slot counts for
// both goals.
std::int64_t LineBonuses() { return SumOfBonuses(RowLineBonus, FirstFireballBonus - 1); }
std::int64_t Wildcards() { return StatisticsInstance.Bonuses[WildcardSlot]; }
std::int64_t MostAreaBonuses() { return StatisticsInstance.BonusesInChain[FirstFireballBonus]; }
std::int64_t MostLineBonuses() { return StatisticsInstance.BonusesInChain[RowLineBonus]; }
std::int64_t MostWildcards() { return StatisticsInstance.BonusesInChain[WildcardSlot]; }
std::int64_t MostOfAll() { return StatisticsInstance.BonusesInChain[0]; }

}  // namespace

AchievementBonusesInChain::AchievementBonusesInChain()
    : GoalTableAchievement(
          {
              {4, 100, AreaBonuses},
              {5, 50, LineBonuses},
              {6, 300, Wildcards},
              {7, 2, MostAreaBonuses},
              {8, 3, MostLineBonuses},
              {9, 4, MostWildcards},
              {10, 5, MostOfAll},
          },
          Listing::Listed) {}

void AchievementBonusesInChain::OnBonusesInChain() { AdvanceAll(); }
