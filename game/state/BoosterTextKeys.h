/*
 * Maps booster and in-game action ids to the string-table keys of their names and descriptions.
 * There are four parallel arrays, two per enum, and a lookup is a plain index by id with no
 * search, so the position of a key is its meaning. Inserting or moving an entry in one array calls
 * for the same change in its partner and in the enum. The keys speak of wildcards and bombs where
 * the Booster enum says rainbows and fireballs: id 1, BoosterStart2Rainbows, has
 * "booster_2wildcards_at_start_name".
 */
#pragma once

#include <array>

#include "game/state/Booster.h"
#include "game/state/InGameAction.h"

// The string-table keys ("boosters.txt") of each booster's and in-game action's name and
// description, by id.
inline constexpr std::array<const char*, BoosterCount> BoosterNameKeys = {
    "booster_none_name",
    "booster_2wildcards_at_start_name",
    "booster_2bombs_at_start_name",
    "booster_2lightnings_at_start_name",
    "booster_bomb_chain_5_name",
    "booster_bomb_5x5_name",
    "booster_tiles_per_bomb_18_name",
    "booster_mega_name",
    "booster_tiles_per_lightning_6_name",
    "booster_2wildcards_2bombs_at_start_name",
    "booster_score_per_wildcard_5300_name",
    "booster_score_per_wildcard_4500_name",
    "booster_lightning_h_w_name",
    "booster_tiles_per_bomb_21_name",
    "booster_score_per_tile_125_name",
    "booster_from_friends_name",
    "booster_slow_obstacles_x2_name",
};

// Same order as BoosterNameKeys; an entry differs from its partner only in ending in "_desc"
// instead of "_name".
inline constexpr std::array<const char*, BoosterCount> BoosterDescKeys = {
    "booster_none_desc",
    "booster_2wildcards_at_start_desc",
    "booster_2bombs_at_start_desc",
    "booster_2lightnings_at_start_desc",
    "booster_bomb_chain_5_desc",
    "booster_bomb_5x5_desc",
    "booster_tiles_per_bomb_18_desc",
    "booster_mega_desc",
    "booster_tiles_per_lightning_6_desc",
    "booster_2wildcards_2bombs_at_start_desc",
    "booster_score_per_wildcard_5300_desc",
    "booster_score_per_wildcard_4500_desc",
    "booster_lightning_h_w_desc",
    "booster_tiles_per_bomb_21_desc",
    "booster_score_per_tile_125_desc",
    "booster_from_friends_desc",
    "booster_slow_obstacles_x2_desc",
};

// Indexed by in-game action id, not by booster id, and sized by that enum's own count.
inline constexpr std::array<const char*, InGameActionCount> InGameActionNameKeys = {
    "ingame_action_shuffle_field_name", "ingame_action_change_gravity_name", "ingame_action_show_field_name",
    "ingame_action_skip_level_name",    "ingame_action_detonate_name",       "ingame_action_add_bomb_name",
};

inline constexpr std::array<const char*, InGameActionCount> InGameActionDescKeys = {
    "ingame_action_shuffle_field_desc", "ingame_action_change_gravity_desc", "ingame_action_show_field_desc",
    "ingame_action_skip_level_desc",    "ingame_action_detonate_desc",       "ingame_action_add_bomb_desc",
};
