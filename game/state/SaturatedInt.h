#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The int nearest to a wider value: past the int range it stays at the limit instead of wrapping.
inline int SaturatedInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
