/*
 * Each draw steps one wrapping 32-bit state, so equal seeds repeat the same sequence.
 */
#include "engine/platform/RandomGenerator.h"

int RandomGenerator::Next() {
  State = State * 1103515245u + 12345u;
  // Takes bits 16 to 30: from state 1 the first draw is 16838.
  return static_cast<int>((State / 65536u) % 32768u);
}

int RandomGenerator::NextBelow(int count) {
  if (count <= 0) return 0;
  return Next() % count;
}

float RandomGenerator::NextUnit() {
  return static_cast<float>(Next()) / static_cast<float>(RandomMax);
}
