#pragma once

#include <vector>

struct PackedRegion {
  int X = 0;
  int Y = 0;
};

struct AtlasLayout {
  int Width = 0;
  int Height = 0;
  std::vector<PackedRegion> Regions;  // in the order of the sizes given
};

struct RegionSize {
  int Width = 0;
  int Height = 0;
};

// Places regions on shelves, tallest first, with Gutter clear pixels between them and around the
// edge, so that filtering at a region's edge never reads a neighbour. The width is the smallest
// power of two that holds the widest region and about the area of all; the height is what the
// shelves take.
AtlasLayout PackRegions(const std::vector<RegionSize>& sizes);

constexpr int AtlasGutter = 2;
