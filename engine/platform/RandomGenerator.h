#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The game's one source of randomness: the classic 15-bit linear congruential generator, so every
// draw lies in 0..RandomMax. An unseeded generator behaves as one seeded with 1.
class RandomGenerator {
 public:
  static constexpr int RandomMax = 32767;

  void Seed(std::uint32_t seed) { State = seed; }
  int Next();

  // A whole number in 0..count-1 (the draw reduced modulo count); 0 when count is not positive.
  int NextBelow(int count);
  // A float in 0..1: the draw divided by RandomMax.
  float NextUnit();

  // The standard random shuffle driven by this generator: every element from the second on is
  // swapped with one drawn from those up to and including it.
  template <typename Iterator>
  void Shuffle(Iterator first, Iterator last) {
    if (first == last) return;
    for (Iterator i = std::next(first); i != last; ++i) {
      auto span = static_cast<int>(std::distance(first, i)) + 1;
      std::iter_swap(i, std::next(first, Next() % span));
    }
  }

 private:
  std::uint32_t State = 1;
};
