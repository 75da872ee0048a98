/*
 * Checks that 64-bit sums and differences, and the narrowing to int, stop at the limits of their
 * type.
 */
#include "game/state/SaturatedInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(SaturatedInt, ResultsPastTheRangeStayAtTheLimit) {
  struct Case {
    const char* Label;
    std::int64_t A;
    std::int64_t B;
    std::int64_t Sum;
    std::int64_t Difference;
  };
  // Subtracting INT64_MIN from a positive stamp is past the top although the sum of the two fits,
  // so each direction needs its own check.
  const Case cases[] = {
      {"small", 5, 3, 8, 2},
      {"past the top", INT64_MAX, 1, INT64_MAX, INT64_MAX - 1},
      {"past the bottom", INT64_MIN, -1, INT64_MIN, INT64_MIN + 1},
      {"now less the earliest stamp", 2208988800, INT64_MIN, INT64_MIN + 2208988800, INT64_MAX},
      {"the earliest stamp less now", INT64_MIN, 2208988800, INT64_MIN + 2208988800, INT64_MIN},
      {"the latest stamp and a pause", INT64_MAX, 3, INT64_MAX, INT64_MAX - 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatedAdd(c.A, c.B), c.Sum) << c.Label;
    EXPECT_EQ(SaturatedSubtract(c.A, c.B), c.Difference) << c.Label;
  }
  EXPECT_EQ(SaturatedInt(INT64_C(1) << 40), INT_MAX);
  // Widened before the subtraction, as INT_MIN - 1 would overflow in int.
  EXPECT_EQ(SaturatedInt(static_cast<std::int64_t>(INT_MIN) - 1), INT_MIN);
}

}  // namespace
