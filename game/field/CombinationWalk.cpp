/*
 * Supplies the counts that let the walk pass over subsets without building them. The constructor
 * sets the limit and the tallies that CanComplete reads. Extend then calls SkipFamily or SkipRest,
 * which add the skipped subsets to Rank, so the limit cuts the order at the same place as if they
 * had been visited.
 */
#include "game/field/CombinationWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Exact binomial coefficients for the subset counts skipped with a family.
class BinomialTable {
 public:
  BinomialTable() {
    for (int n = 0; n <= CombinationWalk::MaxValues; ++n) {
      Values[n][0] = 1;
      for (int k = 1; k <= n; ++k) Values[n][k] = Values[n - 1][k - 1] + (k <= n - 1 ? Values[n - 1][k] : 0);
    }
  }
  std::uint64_t operator()(int n, int k) const { return k < 0 || k > n ? 0 : Values[n][k]; }

 private:
  std::array<std::array<std::uint64_t, CombinationWalk::MaxValues + 1>, CombinationWalk::MaxValues + 1> Values{};
};

const BinomialTable Binomial;

// The count EnumerateCombinations walks to: the product in floats, rounded up. An estimate beyond
// what an int holds leaves the walk unbounded.
std::uint64_t EstimatedCount(int n, int k) {
  int m = std::min(k, n - k);
  float count = 1;
  for (int i = 0; i < m; ++i) count = count * static_cast<float>(n - i) / static_cast<float>(i + 1);
  float rounded = std::ceil(count);
  if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(rounded);
}

}  // namespace

CombinationWalk::CombinationWalk(int n, int k, std::uint64_t weighted, int maxWeighted)
    : N(n), K(k), Weighted(weighted), MaxWeighted(maxWeighted), Limit(EstimatedCount(n, k)) {
  // Runs backwards because each entry builds on the next one. The entry at n stays 0, so
  // CanComplete may ask just past the last value.
  for (int value = n - 1; value >= 0; --value) {
    bool isWeighted = (weighted >> value) & 1u;
    WeightedFrom[value] = WeightedFrom[value + 1] + (isWeighted ? 1 : 0);
    PlainFrom[value] = PlainFrom[value + 1] + (isWeighted ? 0 : 1);
  }
}

bool CombinationWalk::SkipFamily(int value, int depth) {
  // With N = 5, K = 3, depth 0 and value 1, two more values come from 2..4: C(3, 2) = 3 subsets.
  Rank += Binomial(N - 1 - value, K - 1 - depth);
  return Rank < Limit;
}

bool CombinationWalk::SkipRest(int value, int depth) {
  // In the same case three values come from 1..4: C(4, 3) = 4 subsets, three starting with 1 and
  // one with 2.
  Rank += Binomial(N - value, K - depth);
  return Rank < Limit;
}
