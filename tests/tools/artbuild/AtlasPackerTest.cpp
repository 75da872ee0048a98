#include "tools/artbuild/AtlasPacker.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AtlasPacker, RegionsLieApartInsideAPowerOfTwoWideImage) {
  // Eleven chip sheets and five cells of a 78-pixel set, as a chip atlas holds them.
  std::vector<RegionSize> sizes(11, {312, 156});
  sizes.insert(sizes.end(), 5, {78, 78});
  AtlasLayout layout = PackRegions(sizes);
  ASSERT_EQ(layout.Regions.size(), sizes.size());
  EXPECT_EQ(layout.Width, 1024);
  // Three sheets a shelf; the fourth shelf takes the last two sheets and four cells, and the fifth
  // cell starts a shelf of its own at 2 + 4 x (156 + 2).
  EXPECT_EQ(layout.Height, 714);
  for (std::size_t a = 0; a < sizes.size(); ++a) {
    const PackedRegion& at = layout.Regions[a];
    EXPECT_GE(at.X, AtlasGutter);
    EXPECT_GE(at.Y, AtlasGutter);
    EXPECT_LE(at.X + sizes[a].Width + AtlasGutter, layout.Width);
    EXPECT_LE(at.Y + sizes[a].Height + AtlasGutter, layout.Height);
    for (std::size_t b = a + 1; b < sizes.size(); ++b) {
      const PackedRegion& other = layout.Regions[b];
      bool apart = at.X + sizes[a].Width + AtlasGutter <= other.X || other.X + sizes[b].Width + AtlasGutter <= at.X ||
                   at.Y + sizes[a].Height + AtlasGutter <= other.Y || other.Y + sizes[b].Height + AtlasGutter <= at.Y;
      EXPECT_TRUE(apart) << "regions " << a << " and " << b;
    }
  }
}

TEST(AtlasPacker, OneWideRegionSetsTheWidth) {
  AtlasLayout layout = PackRegions({{1000, 10}, {10, 10}});
  EXPECT_EQ(layout.Width, 1024);
  EXPECT_TRUE(PackRegions({}).Regions.empty());
}
