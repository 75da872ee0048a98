/*
 * Checks the small geometry helpers: the order in which matrices multiply, measures of rectangles
 * with swapped corners, and the listing of combinations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/Combinations.h"
#include "engine/graphics/Matrix4.h"
#include "engine/graphics/Rect.h"

namespace {

TEST(Matrix4, MultiplyComposesInColumnMajorOrder) {
  // A new matrix starts as the identity, so only the entries that differ are set.
  Matrix4 translate;
  translate.At(0, 3) = 5;
  translate.At(1, 3) = 7;
  Matrix4 scale;
  scale.At(0, 0) = 2;
  scale.At(1, 1) = 3;
  // translate x scale scales first: the point (1, 1) goes to (2, 3), then to (7, 10).
  Matrix4 product = translate;
  product.Multiply(scale);
  EXPECT_EQ(product.At(0, 0), 2);
  EXPECT_EQ(product.At(1, 1), 3);
  EXPECT_EQ(product.At(0, 3), 5);
  EXPECT_EQ(product.At(1, 3), 7);
  EXPECT_EQ(product[12], 5) << "column 3 sits at indexes 12 to 15";

  // The other way round the move comes first and is scaled too: 5 * 2 = 10 and 7 * 3 = 21.
  Matrix4 other = scale;
  other.Multiply(translate);
  EXPECT_EQ(other.At(0, 3), 10);
  EXPECT_EQ(other.At(1, 3), 21);

  Matrix4 same = translate;
  EXPECT_EQ(same.Multiply(Matrix4::Identity()), translate);
}

TEST(Rect, MeasuresUnorderedCorners) {
  // The sides are given as left 30 and right 10. Sizes come out positive, but LeftCenter uses the
  // stored left, not the smaller x.
  Rect rect{30, 40, 10, 0};
  EXPECT_EQ(rect.Width(), 20);
  EXPECT_EQ(rect.Height(), 40);
  EXPECT_EQ(rect.Center().x, 20);
  EXPECT_EQ(rect.Center().y, 20);
  EXPECT_EQ(rect.LeftCenter().x, 30);
  EXPECT_EQ(rect.LeftCenter().y, 20);
  rect.FromExtent(5, 6);
  EXPECT_EQ(rect, (Rect{0, 0, 5, 6}));
}

TEST(EnumerateCombinations, ListsEverySubsetInOrder) {
  using Lists = std::vector<std::vector<int>>;
  struct Case {
    int n, k;
    Lists expected;
    const char* label;
  };
  const Case cases[] = {
      {4, 2, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}, "four choose two"},
      {5, 0, {{}}, "nothing chosen gives one empty list"},
      {3, 3, {{0, 1, 2}}, "all chosen"},
      {5, 4, {{0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 3, 4}, {0, 2, 3, 4}, {1, 2, 3, 4}}, "five choose four"},
      {2, 3, {}, "more chosen than there are"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The list starts with a leftover entry to show that old contents are cleared, even when there
    // is no combination to add.
    Lists out = {{9}};
    EnumerateCombinations(c.n, c.k, out);
    EXPECT_EQ(out, c.expected);
  }
  Lists many;
  // Choosing 10 of 20 gives 184756 lists, and the order puts the ten highest numbers last.
  EnumerateCombinations(20, 10, many);
  EXPECT_EQ(many.size(), 184756u);
  EXPECT_EQ(many.back(), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

}  // namespace
