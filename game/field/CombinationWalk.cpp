#include "game/field/CombinationWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int MaxN = 64;

// Exact binomial coefficients for the subset counts skipped with a family.
class BinomialTable {
 public:
  BinomialTable() {
    for (int n = 0; n <= MaxN; ++n) {
      Values[n][0] = 1;
      for (int k = 1; k <= n; ++k) Values[n][k] = Values[n - 1][k - 1] + (k <= n - 1 ? Values[n - 1][k] : 0);
    }
  }
  std::uint64_t operator()(int n, int k) const { return k < 0 || k > n ? 0 : Values[n][k]; }

 private:
  std::array<std::array<std::uint64_t, MaxN + 1>, MaxN + 1> Values{};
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

struct Walk {
  int N;
  int K;
  const std::vector<bool>& Weighted;
  int MaxWeighted;
  const std::function<bool(const std::vector<int>&)>& Visit;
  std::uint64_t Limit;
  std::uint64_t Rank = 0;  // lexicographic position of the next subset
  std::vector<int> Subset;

  // False once the walk must stop.
  bool Extend(int depth, int first, int weight) {
    if (depth == K) {
      if (Rank >= Limit) return false;
      ++Rank;
      return Visit(Subset);
    }
    for (int value = first; value <= N - K + depth; ++value) {
      int next = weight + (Weighted[value] ? 1 : 0);
      if (next > MaxWeighted) {
        Rank += Binomial(N - 1 - value, K - 1 - depth);
        if (Rank >= Limit) return false;
        continue;
      }
      Subset[depth] = value;
      if (!Extend(depth + 1, value + 1, next)) return false;
    }
    return true;
  }
};

}  // namespace

void WalkCombinations(int n, int k, const std::vector<bool>& weighted, int maxWeighted,
                      const std::function<bool(const std::vector<int>& subset)>& visit) {
  if (k < 0 || k > n || n > MaxN) return;
  Walk walk{n, k, weighted, maxWeighted, visit, EstimatedCount(n, k), 0, std::vector<int>(k)};
  walk.Extend(0, 0, 0);
}
