#pragma once

#include <cstdint>
#include <vector>

// Visits the k-element subsets of 0..n-1 (n at most 64), each ascending, in lexicographic order,
// without storing them: the order and the count of the engine's EnumerateCombinations, which
// estimates its count in single precision and so lists no more subsets than that estimate.
// Subsets holding more than maxWeighted of the values whose bit is set in weighted are skipped
// whole families at a time, so the walk costs what it visits. visit(subset) returns false to stop.
class CombinationWalk {
 public:
  static constexpr int MaxValues = 64;

  template <typename Visit>
  static void Run(int n, int k, std::uint64_t weighted, int maxWeighted, Visit&& visit) {
    if (k < 0 || k > n || n > MaxValues) return;
    CombinationWalk walk(n, k, weighted, maxWeighted);
    walk.Extend(0, 0, 0, visit);
  }

 private:
  CombinationWalk(int n, int k, std::uint64_t weighted, int maxWeighted);

  template <typename Visit>
  bool Extend(int depth, int first, int weight, Visit& visit) {
    if (depth == K) {
      if (Rank >= Limit) return false;
      ++Rank;
      return visit(static_cast<const std::vector<int>&>(Subset));
    }
    for (int value = first; value <= N - K + depth; ++value) {
      int next = weight + static_cast<int>((Weighted >> value) & 1u);
      if (next > MaxWeighted) {
        if (!SkipFamily(value, depth)) return false;
        continue;
      }
      Subset[depth] = value;
      if (!Extend(depth + 1, value + 1, next, visit)) return false;
    }
    return true;
  }

  // Passes over every subset that continues the chosen values with value at depth; false once the
  // walk has reached its count.
  bool SkipFamily(int value, int depth);

  int N;
  int K;
  std::uint64_t Weighted;
  int MaxWeighted;
  std::uint64_t Limit;
  std::uint64_t Rank = 0;  // lexicographic position of the next subset
  std::vector<int> Subset;
};
