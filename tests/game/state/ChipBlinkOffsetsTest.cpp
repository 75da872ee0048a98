/*
 * Checks where a chip's blink is placed relative to the centre of its tile. SetChipBlinkOffsets
 * turns a flat list of x, y pairs for a 78-pixel cell into offsets from the centre, scaled to
 * TileSize, so TileSize has to be set first. ChipBlinkOffset then goes from a chip's kind to its
 * sprite set, and from the first digit of the set's name to a pair. Whatever leads to no pair
 * gives (0, 0).
 */
#include "game/state/ChipBlinkOffsets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/state/ChipSpriteSets.h"

namespace {

// Eleven pairs in a 78-pixel cell: digit n at (n, 2n), the wildcard at (70, 70), the covered chip
// at (78, 78); at TileSize 78 each pair lies 39 left of and above its place in the cell.
const std::vector<float> ElevenPairs = {1, 2, 2, 4, 3, 6, 4, 8, 5, 10, 6, 12, 7, 14, 8, 16, 9, 18, 70, 70, 78, 78};

void ExpectPoint(Point actual, Point expected, const std::string& label) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << label;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << label;
}

// The sprite sets are built from the level's Subset, so a new Subset takes effect only after the
// rebuild.
void UseSubset(const std::vector<std::string>& subset) {
  CurrentLevel.Subset = subset;
  BuildChipSpriteSets();
}

TEST(ChipBlinkOffsets, PairsAreScaledFromTheCellCentreToTheTileSize) {
  TileSize = 156;
  // Tiles are twice the cell here: (60 - 39) * 2 = 42 and (18 - 39) * 2 = -42. The fifth number
  // has no partner and is dropped.
  SetChipBlinkOffsets({39, 39, 60, 18, 5});
  ASSERT_EQ(ChipBlinkOffsets.size(), 2u);
  ExpectPoint(ChipBlinkOffsets[0], {0, 0}, "centre");
  ExpectPoint(ChipBlinkOffsets[1], {42, -42}, "upper right");
}

TEST(ChipBlinkOffsets, EachKindTakesThePairOfItsSetDigit) {
  TileSize = 78;
  SetChipBlinkOffsets(ElevenPairs);
  // Kinds 0, 1 and 2 are positions in this list, so kind 0 takes pair 3, not pair 1. Kinds 100 and
  // 250 are the wildcard and the covered chip.
  UseSubset({"3", "1", "9"});
  struct Case {
    int kind;
    Point offset;
  };
  const Case cases[] = {
      {0, {3 - 39, 6 - 39}},  {1, {1 - 39, 2 - 39}},    {2, {9 - 39, 18 - 39}},
      {100, {70 - 39, 70 - 39}}, {250, {78 - 39, 78 - 39}},
  };
  for (const Case& c : cases) ExpectPoint(ChipBlinkOffset(c.kind), c.offset, "kind " + std::to_string(c.kind));
  // RowMap comes between kind and set: kind 0 now shows set 2, named "9", and blinks at (-30,
  // -21). The last two entries are the wildcard's and the covered chip's sets.
  ChipSpriteSets.RowMap = {2, 0, 1, 3, 4};
  ExpectPoint(ChipBlinkOffset(0), {9 - 39, 18 - 39}, "kind 0 shown with the third set");
}

TEST(ChipBlinkOffsets, KindsAndSetNamesThatNameNoPairGiveNoOffset) {
  TileSize = 78;
  SetChipBlinkOffsets(ElevenPairs);
  // Only a leading digit from 1 to 9 names a pair. The first three names fail that, yet do not
  // disturb the "2" of kind 3.
  UseSubset({"0a", "b", "", "2"});
  struct Case {
    int kind;
    const char* label;
  };
  const Case cases[] = {
      {0, "set name starting with 0"},
      {1, "set name starting with a letter"},
      {2, "empty set name"},
      {4, "first kind past the Subset: the wildcard's set"},
      {5, "second kind past the Subset: the covered chip's set"},
      {9, "no colour kind"},
      {-1, "negative kind"},
      {150, "no chip kind"},
  };
  for (const Case& c : cases) ExpectPoint(ChipBlinkOffset(c.kind), {0, 0}, c.label);
  ExpectPoint(ChipBlinkOffset(3), {2 - 39, 4 - 39}, "a sound name still has its pair");
}

TEST(ChipBlinkOffsets, FewPairsOrNoneGiveNoOffsetPastTheList) {
  TileSize = 78;
  UseSubset({"1", "9"});
  SetChipBlinkOffsets({});
  ExpectPoint(ChipBlinkOffset(0), {0, 0}, "no offsets: colour");
  ExpectPoint(ChipBlinkOffset(100), {0, 0}, "no offsets: wildcard");
  ExpectPoint(ChipBlinkOffset(250), {0, 0}, "no offsets: covered chip");
  // The covered chip takes the last pair, whatever the length of the list, so a single pair serves
  // it as well as digit 1: (40 - 39, 41 - 39) = (1, 2). The wildcard needs the tenth pair and
  // digit 9 the ninth, so both get none.
  SetChipBlinkOffsets({40, 41});
  ExpectPoint(ChipBlinkOffset(0), {1, 2}, "one pair: digit 1");
  ExpectPoint(ChipBlinkOffset(1), {0, 0}, "one pair: digit 9");
  ExpectPoint(ChipBlinkOffset(100), {0, 0}, "one pair: wildcard");
  ExpectPoint(ChipBlinkOffset(250), {1, 2}, "one pair: covered chip");
}

}  // namespace
