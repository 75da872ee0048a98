/*
 * Checks the effect names made from a layer count and a chip's character: 1 and 3 layers name an
 * effect, 0 and 4 give an empty name.
 */
#include "game/field/BreakEffectNames.h"

#include <gtest/gtest.h>

namespace {

TEST(BreakEffectNames, AreBuiltFromTheLayersAndTheChipsSet) {
  struct Case {
    int Layers;
    const char* Name;
  };
  const Case cases[] = {{1, "Break Tile 1"}, {3, "Break Tile 3"}, {0, ""}, {4, ""}};
  for (const Case& c : cases) EXPECT_EQ(c.Name, BreakTileEffectName(c.Layers)) << c.Layers << " layers";
  EXPECT_EQ("Break Chip a", BreakChipEffectName('a'));
  EXPECT_EQ("Break Chip 7", BreakChipEffectName('7'));
}

}  // namespace
