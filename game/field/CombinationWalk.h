#pragma once

#include <functional>
#include <vector>

// Visits the k-element subsets of 0..n-1, each ascending, in lexicographic order, without storing
// them: the order and the count of the engine's EnumerateCombinations, which estimates its count
// in single precision and so lists no more subsets than that estimate. Subsets holding more than
// maxWeighted of the values marked in weighted are skipped whole families at a time, so the walk
// costs what it visits. visit returns false to stop the walk.
void WalkCombinations(int n, int k, const std::vector<bool>& weighted, int maxWeighted,
                      const std::function<bool(const std::vector<int>& subset)>& visit);
