/*
 * Checks how coin rewards and progress counts are shortened for display.
 */
#include "meta/achievements/AchievementTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(AchievementTexts, CoinRewardsShowByTheThousandAndSmallOnesInFull) {
  struct Case {
    int coins;
    const char16_t* text;
  };
  // Thousands are cut, not rounded: 2500 reads 2K.
  const Case cases[] = {{2500, u"2K"}, {1000, u"1K"}, {12000, u"12K"}, {999, u"999"}, {500, u"500"}, {1, u"1"}};
  for (const Case& c : cases) EXPECT_EQ(c.text, CoinRewardText(c.coins)) << c.coins;
}

TEST(AchievementTexts, TheProgressBarShowsBothCountsShortened) {
  struct Case {
    int current;
    int target;
    const char16_t* text;
  };
  // Here 9999 stays in full, though a reward shortens from 1000. A count above its target shows as
  // the target, so 16 of 8 reads 8/8.
  const Case cases[] = {{12000, 100000, u"12K/100K"}, {3, 8, u"3/8"}, {9999, 10000, u"9999/10K"}, {0, 0, u"0/0"},
                        {16, 8, u"8/8"}, {13, 5, u"5/5"}};
  for (const Case& c : cases) EXPECT_EQ(c.text, ProgressText({0, c.current, c.target, 0})) << c.current;
}

}  // namespace
