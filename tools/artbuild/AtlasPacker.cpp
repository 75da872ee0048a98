/*
 * Lays rectangles out on shelves, fixing the width first and letting the height grow. PackRegions
 * sorts indices rather than the sizes themselves, so each position lands at its caller's index
 * whatever the order of placing.
 */
#include "tools/artbuild/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

int AtlasWidth(const std::vector<RegionSize>& sizes) {
  long long area = 0;
  int widest = 0;
  for (const RegionSize& size : sizes) {
    area += static_cast<long long>(size.Width + AtlasGutter) * (size.Height + AtlasGutter);
    widest = std::max(widest, size.Width + 2 * AtlasGutter);
  }
  // Doubling keeps it a power of two: one region of 100 x 50 needs 104 across with its gutters, so
  // 128 is taken and the layout ends up 54 high.
  int width = 1;
  while (width < widest || static_cast<long long>(width) * width < area) width *= 2;
  return width;
}

}  // namespace

AtlasLayout PackRegions(const std::vector<RegionSize>& sizes) {
  AtlasLayout layout;
  layout.Regions.resize(sizes.size());
  if (sizes.empty()) return layout;
  layout.Width = AtlasWidth(sizes);
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&sizes](std::size_t a, std::size_t b) { return sizes[a].Height > sizes[b].Height; });
  int x = AtlasGutter;
  int shelfTop = AtlasGutter;
  int shelfHeight = 0;
  for (std::size_t index : order) {
    const RegionSize& size = sizes[index];
    // The width holds the widest region with both gutters, so a region that starts a shelf fits
    // and no shelf stays empty.
    if (x + size.Width + AtlasGutter > layout.Width) {
      shelfTop += shelfHeight + AtlasGutter;
      x = AtlasGutter;
      shelfHeight = 0;
    }
    layout.Regions[index] = {x, shelfTop};
    x += size.Width + AtlasGutter;
    shelfHeight = std::max(shelfHeight, size.Height);
  }
  layout.Height = shelfTop + shelfHeight + AtlasGutter;
  return layout;
}
