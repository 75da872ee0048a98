/*
 * Ties two unlisted goals to the stored statistics, 10000 coins earned and 100 gold spent, each
 * with a function that reads its current count.
 */
#include "meta/achievements/AchievementMoney.h"

#include "meta/MetaServices.h"

namespace {

std::int64_t CoinsEarned() { return StatisticsInstance.MoneyEarned[CoinsResource]; }
std::int64_t GoldSpent() { return StatisticsInstance.MoneySpent[GoldResource]; }

}  // namespace

AchievementMoney::AchievementMoney()
    : GoalTableAchievement(
          {
              {UnlistedGoalId, 10000, CoinsEarned},
              {UnlistedGoalId, 100, GoldSpent},
          },
          Listing::Unlisted) {}
