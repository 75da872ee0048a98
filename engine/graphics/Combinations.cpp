#include "engine/graphics/Combinations.h"

#include <algorithm>
#include <cmath>

namespace {

// The binomial coefficient, as the field analysis has always estimated it: in single precision,
// rounded up. Only an upper bound matters, since the walk below stops when the subsets run out.
int CombinationCount(int n, int k) {
  int m = std::min(k, n - k);
  float count = 1;
  for (int i = 0; i < m; ++i) count = count * static_cast<float>(n - i) / static_cast<float>(i + 1);
  return static_cast<int>(std::ceil(count));
}

// Moves to the next subset; false when the current one is the last.
bool AdvanceCombination(int n, std::vector<int>& subset) {
  int k = static_cast<int>(subset.size());
  for (int i = k - 1; i >= 0; --i) {
    if (subset[i] < n - k + i) {
      ++subset[i];
      for (int j = i + 1; j < k; ++j) subset[j] = subset[j - 1] + 1;
      return true;
    }
  }
  return false;
}

}  // namespace

void EnumerateCombinations(int n, int k, std::vector<std::vector<int>>& out) {
  out.clear();
  if (k < 0 || k > n) return;
  std::vector<int> subset(k);
  for (int i = 0; i < k; ++i) subset[i] = i;
  out.push_back(subset);
  int count = CombinationCount(n, k);
  for (int step = 1; step < count; ++step) {
    if (!AdvanceCombination(n, subset)) break;
    out.push_back(subset);
  }
}
