/*
 * Checks how gold and coins become analytics points and which level number analytics reports.
 */
#include "game/state/AnalyticsValues.h"

#include <gtest/gtest.h>

#include "game/GameServices.h"

namespace {

TEST(AnalyticsValues, PointsOfGoldAndCoins) {
  struct Case {
    int Gold;
    int GoldPoints;
    int Coins;
    int CoinPoints;
  };
  // Gold gives five points each and coins one per 40, rounded down: 100 / 40 gives 2. Both give at
  // least 1, and gold stops at the largest int instead of overflowing.
  const Case cases[] = {
      {100, 500, 100, 2},
      {1, 5, 10, 1},
      {0, 1, 4000, 100},
      {1000000000, 2147483647, 2147483647, 53687091},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GoldPoints(c.Gold), c.GoldPoints) << c.Gold << " gold";
    EXPECT_EQ(CoinPoints(c.Coins), c.CoinPoints) << c.Coins << " coins";
  }
}

TEST(AnalyticsValues, TheLevelIsTheChosenOneOrTheLastOpened) {
  LevelPacks.ReadLevelPacks("<LevelPack>\n{\n   Name=stage01\n   Levels={1, 2, 3}\n}\n");
  EXPECT_EQ(AnalyticsLevelOrLast(), -1) << "no level open yet";
  LevelPacks.Packs[0].Levels[0].Progress = 4;
  LevelPacks.Packs[0].Levels[1].Progress = 1;
  EXPECT_EQ(AnalyticsLevelOrLast(), 2);
  // A chosen level wins over the last opened one, which is still 2.
  CurrentLevelId = {1, 0};
  EXPECT_EQ(AnalyticsLevelOrLast(), 1);
}

}  // namespace
