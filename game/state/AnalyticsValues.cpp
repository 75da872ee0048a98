/*
 * Works out numbers for analytics events: a level id, and points for gold and coins, multiplied in
 * 64 bits and only then narrowed to int.
 */
#include "game/state/AnalyticsValues.h"

#include <algorithm>
#include <cstdint>

#include "game/GameServices.h"
#include "game/state/SaturatedInt.h"

namespace {

constexpr std::int64_t PointsPerGold = 5;
constexpr std::int64_t CoinPercent = 100;
constexpr std::int64_t CoinsPerHundredPoints = 4000;

// Rewards come from data; large ones must not overflow into negative points.
int AtLeastOnePoint(std::int64_t points) {
  return SaturatedInt(std::max<std::int64_t>(points, 1));
}

}  // namespace

int AnalyticsLevelOrLast() {
  if (CurrentLevelId.Id > 0) return CurrentLevelId.Id;
  return LevelPacks.LastOpenedLevel().Id;
}

int GoldPoints(int gold) { return AtLeastOnePoint(gold * PointsPerGold); }

// Multiplied before dividing, which drops the fraction: 100 coins make 10000 / 4000 = 2 points,
// and 10 coins make 0, raised to 1.
int CoinPoints(int coins) { return AtLeastOnePoint(coins * CoinPercent / CoinsPerHundredPoints); }
