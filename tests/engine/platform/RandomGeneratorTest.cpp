#include "engine/platform/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

TEST(RandomGenerator, UnseededGivesTheClassicSequence) {
  RandomGenerator random;
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(random.Next());
  EXPECT_EQ(draws, (std::vector<int>{16838, 5758, 10113, 17515, 31051}));
}

TEST(RandomGenerator, SeedRestartsTheSequenceAndDrawsStayInRange) {
  RandomGenerator random;
  random.Seed(1);
  EXPECT_EQ(random.Next(), 16838);
  random.Seed(12345);
  int first = random.Next();
  random.Seed(12345);
  EXPECT_EQ(random.Next(), first);
  for (int i = 0; i < 100000; ++i) {
    int draw = random.Next();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, RandomGenerator::RandomMax);
  }
}

TEST(RandomGenerator, NextBelowAndNextUnit) {
  RandomGenerator random;
  EXPECT_EQ(random.NextBelow(0), 0);
  EXPECT_EQ(random.NextBelow(-3), 0);
  EXPECT_EQ(random.NextBelow(10), 16838 % 10);  // the next draw, reduced
  EXPECT_FLOAT_EQ(random.NextUnit(), 5758.0f / 32767.0f);
}

TEST(RandomGenerator, ShuffleSwapsEachElementWithOneUpToIt) {
  std::vector<int> shuffled(6);
  std::iota(shuffled.begin(), shuffled.end(), 0);
  RandomGenerator random;
  random.Shuffle(shuffled.begin(), shuffled.end());

  std::vector<int> expected(6);
  std::iota(expected.begin(), expected.end(), 0);
  RandomGenerator replay;
  for (int i = 1; i < 6; ++i) std::swap(expected[i], expected[replay.Next() % (i + 1)]);
  EXPECT_EQ(shuffled, expected);

  std::vector<int> empty;
  random.Shuffle(empty.begin(), empty.end());
  EXPECT_TRUE(empty.empty());
}
