/*
 * Checks which praise keys a chain earns by its length and its score, and that one of them is
 * picked.
 */
#include "game/state/PraiseText.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Keys = std::vector<std::string>;

TEST(PraiseText, KeysByLengthAndScore) {
  struct Case {
    int Length, Score;
    Keys Expected;
  };
  // Length and score each give the highest step reached: 11 falls back to 10 and 3399 to 2600,
  // while 799 just misses 800 and earns nothing.
  const Case cases[] = {
      {7, 700, {}},
      {9, 900, {"wow_chain_8", "wow_score_800"}},
      {10, 799, {"wow_chain_10"}},
      {3, 1100, {"wow_score_1100"}},
      {11, 3399, {"wow_chain_10", "wow_score_2600"}},
      {12, 4600, {"wow_chain_12", "wow_score_4600"}},
      {40, 90000, {"wow_chain_12", "wow_score_4600"}},
  };
  for (const Case& c : cases) EXPECT_EQ(PraiseTextKeys(c.Length, c.Score), c.Expected) << c.Length << " " << c.Score;
}

TEST(PraiseText, PickChoosesAmongTheKeysOrLeavesTheOutputAlone) {
  std::string key = "unchanged";
  EXPECT_FALSE(PickPraiseKey(7, 700, key));
  EXPECT_EQ(key, "unchanged");
  std::set<std::string> seen;
  // Repeated picks let both keys turn up.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(PickPraiseKey(9, 900, key));
    seen.insert(key);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"wow_chain_8", "wow_score_800"}));
}

}  // namespace
