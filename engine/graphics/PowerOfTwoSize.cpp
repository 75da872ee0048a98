/*
 * Rounds by doubling from 8: 100 gives 128 and 0 gives 8, but 0 stays 0 when any size is
 * supported.
 */
#include "engine/graphics/PowerOfTwoSize.h"

namespace {
constexpr int SmallestSide = 8;
constexpr int LargestSide = 8192;
}  // namespace

int PowerOfTwoSize(int side, bool supportsNpot) {
  if (side < 0 || side > LargestSide) return 0;
  if (supportsNpot) return side;
  int size = SmallestSide;
  while (size < side) size *= 2;
  return size;
}
