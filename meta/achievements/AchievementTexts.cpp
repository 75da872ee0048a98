#include "meta/achievements/AchievementTexts.h"

#include <algorithm>
#include <array>

#include "engine/text/StringUtilities.h"
#include "meta/achievements/AchievementManager.h"

namespace {

// By goal id; empty where an id is not a goal.
constexpr std::array<const char*, AchievementManager::GoalCount> GoalStems = {
    "chain_8",
    "chain_16",
    "chain_6_x_100",
    "chain_6_in_a_row_5",
    "bonus_bomb_100",
    "bonus_lightning_50",
    "bonus_wildcard_300",
    "bonus_2_bombs_in_chain",
    "bonus_3_lightnings_in_chain",
    "bonus_4_wildcards_in_chain",
    "bonus_5_bonuses_in_chain",
    "10k_chips",
    "100k_chips",
    "score_per_turn_3k_x_20",
    "score_per_turn_8k",
    "score_per_level_100k",
    "total_score_1m",
    "obstacles_static_x_60",
    "obstacles_lock_x_70",
    "obstacles_dynamic_x_120",
    "obstacles_all_x_400",
    "stars_1_x_54",
    "stars_2_x_50",
    "stars_3_x_25",
    "stars_100",
    "stars_200",
    "ingame_shuffle_x_100",
    "",
    "ingame_show_field_x_10",
    "ingame_skip_level_x_5",
    "ingame_use_detonator_x_50",
    "ingame_add_bomb_x_75",
    "ingame_per_level_shuffle_x_5",
    "",
    "ingame_per_level_show_field_x_3",
    "",
    "ingame_per_level_use_detonator_x_5",
    "ingame_per_level_add_bomb_x_3",
    "booster_from_friends_x_15",
    "booster_all_x_60",
    "booster_per_level_x_4",
};

std::string GoalKey(int id, const char* suffix) {
  if (id < 0 || id >= AchievementManager::GoalCount || GoalStems[id][0] == '\0') return {};
  return std::string("ac_ach_") + GoalStems[id] + suffix;
}

}  // namespace

std::string AchievementNameKey(int id) { return GoalKey(id, "_name"); }

std::string AchievementDescKey(int id) { return GoalKey(id, "_desc"); }

std::u16string CoinRewardText(int coins) {
  constexpr int CoinsPerK = 1000;
  // Whole thousands alone would show a reward below a thousand as "0K".
  if (coins < CoinsPerK) return WidenString(std::to_string(coins));
  return WidenString(std::to_string(coins / CoinsPerK)) + u"K";
}

std::u16string ProgressText(const ProgressRecord& progress) {
  // Counters run on past a goal reached; the bar says the goal is met, not by how much.
  return FormatCount(std::min(progress.Current, progress.Target)) + u"/" + FormatCount(progress.Target);
}
