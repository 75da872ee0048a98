#pragma once

#include <vector>

// Fills out with every k-element subset of 0..n-1, each ascending, in lexicographic order.
void EnumerateCombinations(int n, int k, std::vector<std::vector<int>>& out);
