/*
 * Checks the list of screen boxes that changed. Boxes that overlap or touch are joined into one,
 * distant ones stay apart, and the list is kept to MaxBoxes by joining the pair that adds the
 * fewest unneeded pixels. The boxes are given as left, top, width and height.
 */
#include "engine/graphics/ChangedArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct AreaCase {
  const char* Name;
  std::vector<ScissorBox> Added;
  std::vector<ScissorBox> Expected;
};

}  // namespace

TEST(ChangedArea, KeepsFarChangesApartAndJoinsThoseThatMeet) {
  const AreaCase cases[] = {
      {"nothing", {}, {}},
      {"a box of no pixels adds nothing", {{5, 5, 0, 10}, {5, 5, 10, -1}}, {}},
      {"two far apart stay two", {{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 10, 10}, {100, 100, 10, 10}}},
      {"overlapping ones join", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"touching along an edge join", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
      // The box joined with the first comes to meet the second.
      {"a grown box joins what it now meets",
       {{0, 0, 10, 10}, {20, 0, 10, 10}, {100, 100, 5, 5}, {8, 0, 14, 4}},
       {{100, 100, 5, 5}, {0, 0, 30, 10}}},
  };
  // The lists are compared in order: a joined box stands at the end. In the last case the box from
  // x 8 to 22 joins the first into 0 to 22, which now meets the one at 20 and grows to 30.
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ChangedArea area;
    for (const ScissorBox& box : c.Added) area.Add(box);
    EXPECT_EQ(area.List(), c.Expected);
    EXPECT_EQ(area.Empty(), c.Expected.empty());
  }
}

TEST(ChangedArea, PastItsLimitJoinsThePairThatWastesLeast) {
  ChangedArea area;
  // As many small boxes as it keeps, far apart along a diagonal, and one more beside the first.
  for (int i = 0; i < ChangedArea::MaxBoxes; ++i) area.Add({100 * i, 100 * i, 10, 10});
  // The gap of 10 pixels keeps this from joining by touch, so only the limit forces it. Joined
  // with the first it covers 300 pixels for 200 changed, a waste of 100.
  area.Add({20, 0, 10, 10});
  ASSERT_EQ(static_cast<int>(area.List().size()), ChangedArea::MaxBoxes);
  EXPECT_EQ(area.List().back(), (ScissorBox{0, 0, 30, 10}));
  EXPECT_EQ(area.PixelCount(), (ChangedArea::MaxBoxes - 1) * 100 + 300);
}

TEST(ChangedArea, SharedAndJointBoxes) {
  EXPECT_EQ(SharedBox({0, 0, 10, 10}, {5, 2, 10, 4}), (ScissorBox{5, 2, 5, 4}));
  // Add still joins such boxes, so an empty shared box doesn't mean that two boxes stay apart.
  EXPECT_EQ(BoxPixels(SharedBox({0, 0, 10, 10}, {10, 0, 5, 5})), 0) << "touching shares no pixel";
  EXPECT_EQ(JointBox({0, 0, 1, 1}, {9, 4, 1, 1}), (ScissorBox{0, 0, 10, 5}));
  ChangedArea whole;
  whole.AddWhole(1280, 720);
  EXPECT_EQ(whole.PixelCount(), 1280LL * 720);
}
