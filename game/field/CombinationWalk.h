#pragma once

#include <array>
#include <cstdint>

// Visits the k-element subsets of 0..n-1 (n at most 64), each ascending, in lexicographic order,
// without storing them: the order and the count of the engine's EnumerateCombinations, which
// estimates its count in single precision and so lists no more subsets than that estimate.
// Subsets holding more than maxWeighted of the values whose bit is set in weighted are skipped
// whole families at a time, so the walk costs what it visits. Each subset is built from the one
// that shares its first values: take(partial, value) gives partial with the value added, starting
// from empty, so a subset costs one take however large it is. visit(subset) returns false to stop.
class CombinationWalk {
 public:
  static constexpr int MaxValues = 64;

  template <typename Partial, typename Take, typename Visit>
  static void Run(int n, int k, std::uint64_t weighted, int maxWeighted, const Partial& empty, Take&& take,
                  Visit&& visit) {
    if (k < 0 || k > n || n > MaxValues) return;
    if (k == 0) {
      visit(empty);
      return;
    }
    CombinationWalk walk(n, k, weighted, maxWeighted);
    walk.Extend(0, 0, 0, empty, take, visit);
  }

 private:
  CombinationWalk(int n, int k, std::uint64_t weighted, int maxWeighted);

  // Chooses the value at depth (below K) from first on, after values of the given weight.
  template <typename Partial, typename Take, typename Visit>
  bool Extend(int depth, int first, int weight, const Partial& partial, Take& take, Visit& visit) {
    bool last = depth == K - 1;
    for (int value = first; value <= N - K + depth; ++value) {
      int next = weight + static_cast<int>((Weighted >> value) & 1u);
      if (next > MaxWeighted) {
        if (!SkipFamily(value, depth)) return false;
        continue;
      }
      if (last) {
        // The subsets themselves are visited here rather than one call deeper: they are most of the walk.
        if (Rank >= Limit) return false;
        ++Rank;
        if (!visit(take(partial, value))) return false;
        continue;
      }
      if (!CanComplete(value + 1, next, K - depth - 1)) return SkipRest(value, depth);
      if (!Extend(depth + 1, value + 1, next, take(partial, value), take, visit)) return false;
    }
    return true;
  }

  // Whether needed more values from first on can be chosen with at most MaxWeighted weighted
  // values in all, weight of them chosen already.
  bool CanComplete(int first, int weight, int needed) const {
    int weightedLeft = MaxWeighted - weight < WeightedFrom[first] ? MaxWeighted - weight : WeightedFrom[first];
    return PlainFrom[first] + weightedLeft >= needed;
  }
  // Passes over every subset that continues the chosen values with value at depth; false once the
  // walk has reached its count.
  bool SkipFamily(int value, int depth);
  // The same for value and every value after it: when the subsets that continue with value cannot
  // be completed, those continuing with a later value cannot either.
  bool SkipRest(int value, int depth);

  int N;
  int K;
  std::uint64_t Weighted;
  int MaxWeighted;
  std::uint64_t Limit;
  std::uint64_t Rank = 0;  // lexicographic position of the next subset
  // By value: how many of it and the values after it are weighted, and how many are not.
  std::array<int, MaxValues + 1> WeightedFrom{};
  std::array<int, MaxValues + 1> PlainFrom{};
};
