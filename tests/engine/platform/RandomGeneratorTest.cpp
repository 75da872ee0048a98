/*
 * Pins the generator's exact numbers, not just their range. The expected values for the bounded,
 * unit and shuffle draws come from the opening draws of an unseeded generator, so a change to the
 * sequence breaks those tests as well.
 */
#include "engine/platform/RandomGenerator.h"

#include <gtest/gtest.h>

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
  // Seed 1 gives the same first draw as a generator that was never seeded.
  EXPECT_EQ(random.Next(), 16838);
  random.Seed(12345);
  EXPECT_EQ(random.Next(), 21468);
  EXPECT_EQ(random.Next(), 9988);
  random.Seed(12345);
  EXPECT_EQ(random.Next(), 21468);
  for (int i = 0; i < 100000; ++i) {
    int draw = random.Next();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, RandomGenerator::RandomMax);
  }
}

TEST(RandomGenerator, NextBelowAndNextUnit) {
  RandomGenerator random;
  // A bound of zero or less gives 0 and uses up no draw: the call with 10 still gets 16838, and
  // 16838 % 10 = 8.
  EXPECT_EQ(random.NextBelow(0), 0);
  EXPECT_EQ(random.NextBelow(-3), 0);
  EXPECT_EQ(random.NextBelow(10), 8) << "the first draw, 16838, reduced";
  EXPECT_FLOAT_EQ(random.NextUnit(), 0.17572558f) << "the second draw, 5758, over 32767";
}

TEST(RandomGenerator, ShuffleSwapsEachElementWithOneUpToIt) {
  std::vector<int> shuffled(6);
  std::iota(shuffled.begin(), shuffled.end(), 0);
  RandomGenerator random;
  // The first element takes no draw, so six elements use five. The order goes 102345, 120345,
  // 130245, 430215 and ends as 450213.
  random.Shuffle(shuffled.begin(), shuffled.end());
  // Element i swaps with the one at draw % (i + 1): 16838 % 2 = 0, 5758 % 3 = 1, 10113 % 4 = 1,
  // 17515 % 5 = 0, 31051 % 6 = 1.
  EXPECT_EQ(shuffled, (std::vector<int>{4, 5, 0, 2, 1, 3}));

  std::vector<int> empty;
  random.Shuffle(empty.begin(), empty.end());
  EXPECT_TRUE(empty.empty());
}
