#include "game/field/CombinationWalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/graphics/Combinations.h"

namespace {

using Subset = std::vector<int>;

Subset TakeValue(Subset subset, int value) {
  subset.push_back(value);
  return subset;
}

std::vector<Subset> Walk(int n, int k, std::uint64_t weighted, int maxWeighted) {
  std::vector<Subset> walked;
  CombinationWalk::Run(n, k, weighted, maxWeighted, Subset{}, TakeValue, [&](const Subset& subset) {
    walked.push_back(subset);
    return true;
  });
  return walked;
}

std::uint64_t Values(int first, int last) {
  std::uint64_t bits = 0;
  for (int value = first; value <= last; ++value) bits |= std::uint64_t{1} << value;
  return bits;
}

TEST(CombinationWalk, FollowsTheListedOrder) {
  for (int n = 0; n <= 12; ++n) {
    for (int k = 0; k <= n; ++k) {
      std::vector<Subset> listed;
      EnumerateCombinations(n, k, listed);
      std::vector<bool> flagged(n);
      std::uint64_t flaggedBits = 0;
      for (int i = 0; i < n; i += 3) {
        flagged[i] = true;
        flaggedBits |= std::uint64_t{1} << i;
      }
      for (int most : {0, 1, n}) {
        std::vector<Subset> expected;
        for (const auto& subset : listed) {
          int count = 0;
          for (int value : subset) count += flagged[value];
          if (count <= most) expected.push_back(subset);
        }
        EXPECT_EQ(expected, Walk(n, k, flaggedBits, most))
            << n << " choose " << k << ", at most " << most << " flagged";
      }
    }
  }
}

TEST(CombinationWalk, StopsAtTheEstimatedCountAlsoWhenItGetsThereBySkipping) {
  // 31 choose 8 is 7,888,725, estimated one less: the last subset, 23 to 30, is never listed. With
  // the low values weighted, the walk reaches the end of the order by skipping almost all of it;
  // with 30 weighted too, also past ways that could only have ended in it.
  struct Case {
    const char* Label;
    std::uint64_t Weighted;
    int MaxWeighted;
    std::size_t Walked;
    Subset Last;
  };
  const Subset nextToLast = {22, 24, 25, 26, 27, 28, 29, 30};
  const Case cases[] = {
      {"only the last subset holds no weighted value", Values(0, 22), 0, 0, {}},
      {"nine values left unweighted give nine subsets", Values(0, 21), 0, 9 - 1, nextToLast},
      {"one weighted value allowed", Values(0, 21), 1, 9 + 22 * 36 - 1, nextToLast},
      {"two allowed", Values(0, 21), 2, 9 + 22 * 36 + 231 * 84 - 1, nextToLast},
      {"the last value weighted, one allowed", Values(0, 22) | Values(30, 30), 1, 24 - 1, {22, 23, 24, 25, 26, 27, 28, 29}},
      {"the last value weighted, two allowed", Values(0, 21) | Values(30, 30), 2, 7269 - 1, nextToLast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    std::vector<Subset> walked = Walk(31, 8, c.Weighted, c.MaxWeighted);
    EXPECT_EQ(c.Walked, walked.size());
    EXPECT_EQ(c.Last, walked.empty() ? Subset{} : walked.back());
  }
}

TEST(CombinationWalk, BuildsNoPartOfASubsetThatCannotBeCompleted) {
  // Fourteen values, then twelve weighted ones; nine chosen with one weighted at most. A subset
  // begun with few of the first fourteen can only end in weighted values, and the walk must not go
  // down those ways: followed to their ends, they would build three partial subsets a subset.
  std::uint64_t weighted = Values(14, 25);
  std::size_t takes = 0, visits = 0;
  auto take = [&](int partial, int) {
    ++takes;
    return partial;
  };
  CombinationWalk::Run(26, 9, weighted, 1, 0, take, [&](int) {
    ++visits;
    return true;
  });
  EXPECT_EQ(std::size_t{2002 + 12 * 3003}, visits);
  EXPECT_LE(takes, 2 * visits) << "every partial subset leads to a subset, and most are the subsets themselves";
}

}  // namespace
