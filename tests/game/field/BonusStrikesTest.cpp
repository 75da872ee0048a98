/*
 * Checks which cells each bonus shape strikes, how one bonus sets off another, and which lightning
 * bolts are shown for it. Striking and showing are two steps: ApplyBonuses marks cells and leaves
 * strike records on the field, then SpawnStrikeLightnings turns the records into bolts and empties
 * the list. The tests mark a bonus cell as removed, run these steps and read the field's marks and
 * the recorded effects.
 */
#include "game/field/BonusStrikes.h"

#include "game/field/BonusShapes.h"
#include "game/field/FieldMarks.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using BonusStrikesTest = FieldFixture;

TEST_F(BonusStrikesTest, EachShapeAtTheEdgesAndCorners) {
  struct Case {
    const char* Label;
    int Kind;
    Cell At;
    int Struck;  // cells of the shape, the bonus cell included
  };
  // The counts are for a field of 8 by 8, with parts beyond the edge cut off. The 5x5 shape in the
  // middle has 25 - 4 = 21 cells; in the corner a 3 by 3 part is left, and one of its cells is a
  // missing corner, which gives 8. Lines that cross count their shared cell once, so row and
  // column give 8 + 8 - 1 = 15.
  const Case cases[] = {
      {"row", RowLineBonus, {3, 0}, 8},
      {"column", ColumnLineBonus, {0, 7}, 8},
      {"row and column", CrossLinesBonus, {7, 7}, 15},
      {"both diagonals from a corner", DiagonalsBonus, {0, 0}, 8},
      {"both diagonals from an edge", DiagonalsBonus, {0, 3}, 8},
      {"both diagonals from the middle", DiagonalsBonus, {3, 3}, 14},
      {"3x3 in a corner", Bomb3x3Bonus, {7, 0}, 4},
      {"3x3 in the middle", Bomb3x3Bonus, {4, 4}, 9},
      {"3 rows by 5 columns at an edge", Bomb3x5Bonus, {0, 4}, 10},
      {"5 rows by 3 columns at an edge", Bomb5x3Bonus, {4, 0}, 10},
      {"5x5 without corners in a corner", Bomb5x5Bonus, {0, 0}, 8},
      {"5x5 without corners in the middle", Bomb5x5Bonus, {3, 3}, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(FullField);
    field().At(c.At).BonusKind = c.Kind;
    TriggerBonus(field(), c.At);
    EXPECT_EQ(c.Struck, CountMarked(field(), MarkClass::Removed));
    EXPECT_TRUE(field().BonusUsed[c.Kind]);
  }
}

TEST_F(BonusStrikesTest, ShapesLeaveOutNoCells) {
  Build({"1 - 1 1", "- 1 - 1", "1 - 1 1"});
  std::vector<Cell> cells;
  // The shape reaches one row and one column each way. Of its nine cells the four holes are left
  // out, and the rest come in row order.
  BombCells(field(), {1, 1}, 1, 1, true, cells);
  EXPECT_EQ(std::vector<Cell>({{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}}), cells);
  // The same vector is used again: each call replaces the cells of the one before.
  RowCells(field(), 1, cells);
  EXPECT_EQ(std::vector<Cell>({{1, 1}, {1, 3}}), cells);
  AntiDiagonalCells(field(), {1, 1}, cells);
  EXPECT_EQ(std::vector<Cell>({{0, 2}, {1, 1}, {2, 0}}), cells);
}

TEST_F(BonusStrikesTest, StrikesSpareRemovedCellsAndTakeEmptyAndObstacleCells) {
  Build({"1 b 1f2 1"});
  // This cell is already being removed with a chain. The strike must leave its mark as it is,
  // while the other three become struck.
  field().At({0, 3}).Mark = ChainMark;
  MarkStruck(field(), {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(StruckMark, field().At({0, 0}).Mark);
  EXPECT_EQ(StruckMark, field().At({0, 1}).Mark);
  EXPECT_EQ(StruckMark, field().At({0, 2}).Mark);
  EXPECT_EQ(ChainMark, field().At({0, 3}).Mark);
}

TEST_F(BonusStrikesTest, CrossingBonusesShowEachLineOnce) {
  // Two cross bonuses on one row strike that row twice; its bolts are drawn once.
  Build(FullField);
  field().At({2, 1}).BonusKind = CrossLinesBonus;
  field().At({2, 5}).BonusKind = CrossLinesBonus;
  field().At({2, 1}).Mark = ChainMark;
  ApplyBonuses(field());
  // Each cross records a row and a column, so there are four records. Row 2 appears twice, which
  // leaves three lines to draw: that row and columns 1 and 5.
  EXPECT_EQ(4u, field().StrikeRecords.size());
  SpawnStrikeLightnings(field());
  EXPECT_EQ(3u * 3u, effects.Bolts.size()) << "three lines, three bolts each";
  EXPECT_TRUE(field().StrikeRecords.empty());
}

TEST_F(BonusStrikesTest, LightningBoltsReachPastTheLineEnds) {
  Build(FullField);
  field().At({0, 0}).BonusKind = DiagonalsBonus;
  field().At({0, 0}).ChipKind = 3;
  field().At({0, 0}).Mark = ChainMark;
  ApplyBonuses(field());
  SpawnStrikeLightnings(field());
  ASSERT_EQ(6u, effects.Bolts.size());
  // Cells of 78 with borders of 8: a bolt reaches 4 + 39 = 43 pixels past the centres of its end
  // cells. The diagonal from the top-left corner runs to the bottom-right one; its anti-diagonal is
  // the corner cell alone, drawn from bottom left to top right.
  const LightningRequest& diagonal = effects.Bolts[3];
  EXPECT_FLOAT_EQ(-4.0f, diagonal.From.x);
  EXPECT_FLOAT_EQ(-4.0f, diagonal.From.y);
  EXPECT_FLOAT_EQ(628.0f, diagonal.To.x);
  EXPECT_FLOAT_EQ(628.0f, diagonal.To.y);
  const LightningRequest& corner = effects.Bolts[0];
  // The one-cell line runs from 39 + 43 = 82 up to 39 - 43 = -4.
  EXPECT_FLOAT_EQ(82.0f, corner.From.y);
  EXPECT_FLOAT_EQ(-4.0f, corner.To.y);
  EXPECT_EQ(3, corner.TintChipKind) << "tinted by the bonus chip's colour";
  EXPECT_FLOAT_EQ(19.5f, corner.SegmentLength) << "a quarter cell";
}

TEST_F(BonusStrikesTest, ChainReactionsSetEachBonusOffOnce) {
  Build({"1p 2p 3", "4 5 6"});
  // The 3x3 bomb in the last column reaches columns 1 and 2 only. The first column falls through
  // the bonus at {0, 1}, so six removed cells prove that the reaction was passed on.
  field().At({0, 2}).Mark = ChainMark;
  field().At({0, 2}).BonusKind = Bomb3x3Bonus;
  ApplyBonuses(field());
  EXPECT_EQ(6, CountMarked(field(), MarkClass::Removed));
  int fireballs = 0;
  // rfind with position 0 tests whether the event starts with the name, and the true result adds
  // 1. Three fireballs for three bonuses mean that none went off twice, although their shapes
  // overlap.
  for (const std::string& event : presentation.Events) fireballs += event.rfind("particles fireball_small", 0) == 0;
  EXPECT_EQ(3, fireballs);
}

}  // namespace
