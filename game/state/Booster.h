/*
 * Gives the boosters fixed numeric ids and a parallel table of names looked up by id. The ids run
 * from 0 without gaps, which lets arrays of BoosterCount entries be indexed by them directly.
 */
#pragma once

#include <array>

// The boosters a player can take into a level; the id also indexes prices, textures, texts and
// statistics.
enum Booster : int {
  BoosterNone = 0,
  BoosterStart2Rainbows = 1,
  BoosterStart2Fireballs = 2,
  BoosterStart2Lightnings = 3,
  BoosterFireballChain5 = 4,
  BoosterFireball5x5 = 5,
  BoosterFireballTiles18 = 6,
  BoosterMega = 7,
  BoosterLightningTiles6 = 8,
  BoosterStart2Rain2Fire = 9,
  BoosterRainbowScore5300 = 10,
  BoosterRainbowScore4500 = 11,
  BoosterLightningHW = 12,
  BoosterFireballTiles21 = 13,
  BoosterTileScore125 = 14,
  BoosterFromFriends = 15,
  BoosterSlowObstaclesX2 = 16,
};

// The highest id plus one; raise it together with a new last booster.
constexpr int BoosterCount = 17;

// Order must follow the enum. A missing entry at the end would compile and leave a null pointer
// there.
inline constexpr std::array<const char*, BoosterCount> BoosterNames = {
    "NONE",
    "START_2_RAINBOWS",
    "START_2_FIREBALLS",
    "START_2_LIGHTNINGS",
    "FIREBALL_CHAIN_5",
    "FIREBALL_5X5",
    "FILEBALL_TILES_18",
    "MEGA",
    "LIGHTNING_TILES_6",
    "START_2_RAIN_2_FIRE",
    "RAINBOW_SCORE_5300",
    "RAINBOW_SCORE_4500",
    "LIGHTNING_H_W",
    "FIREBALL_TILES_21",
    "TILE_SCORE_125",
    "FROM_FRIENDS",
    "SLOW_OBSTACLES_X2",
};
