/*
 * Checks where chips end up along a row or column after cells are removed. Each test builds a
 * small field from text rows, sets ChainMark on the cells to remove, calls Gravity with or without
 * new chips, sets the marks back to NoMark and compares the field with the expected rows. In those
 * rows "b" is an empty cell, "-" is no cell and "*" stands where a new chip has arrived.
 */
#include "game/field/FieldGravity.h"

#include "tests/game/field/FieldFixture.h"

namespace {

using FieldGravityTest = FieldFixture;

TEST_F(FieldGravityTest, ChipsFallInEachDirectionAroundNoCellsAndLocks) {
  struct Case {
    const char* Label;
    int Direction;
    std::vector<std::string> Rows;
    std::vector<Cell> Removed;
    std::vector<std::string> After;
  };
  // In the lock case the 4 is removed, so the 3 and then the 2 move down one cell. The 1 cannot
  // follow them through the lock, which leaves the lock's own cell empty as "bg1".
  const Case cases[] = {
      {"down", GravityDown, {"1", "2", "3", "4"}, {{3, 0}}, {"b", "1", "2", "3"}},
      {"up", GravityUp, {"1", "2", "3", "4"}, {{0, 0}, {2, 0}}, {"2", "4", "b", "b"}},
      {"right", GravityRight, {"1 2 3 4"}, {{0, 3}}, {"b 1 2 3"}},
      {"left", GravityLeft, {"1 2 3 4"}, {{0, 1}}, {"1 3 4 b"}},
      {"a no cell splits the column", GravityDown, {"1", "2", "-", "3", "4"}, {{1, 0}, {4, 0}},
       {"b", "1", "-", "b", "3"}},
      {"nothing comes through a lock", GravityDown, {"1", "2g1", "3", "4"}, {{3, 0}}, {"1", "bg1", "2", "3"}},
      {"a lock's own chip falls away", GravityDown, {"1", "2g1", "3"}, {{2, 0}}, {"1", "bg1", "2"}},
      {"obstacles stay while chips fall under them", GravityDown, {"1", "2f1", "3"}, {{2, 0}},
       {"b", "1f1", "2"}},
      {"an empty cell is filled like a removed one", GravityDown, {"1", "b", "3"}, {}, {"b", "1", "3"}},
      {"other directions do nothing", 4, {"1", "2"}, {{1, 0}}, {"1", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build(c.Rows);
    field().Gravity = c.Direction;
    // The case with an empty cell marks nothing; its gap is already in the rows.
    for (Cell cell : c.Removed) field().At(cell).Mark = ChainMark;
    Gravity(field(), false);
    for (Tile& tile : field().Grid) tile.Mark = NoMark;
    ExpectField(c.After);
  }
}

TEST_F(FieldGravityTest, RefillDrawsNewChipsFromFurtherAwayEachTime) {
  Build({"1", "2", "3", "4"});
  for (int row = 1; row < 4; ++row) field().At({row, 0}).Mark = ChainMark;
  Gravity(field(), true);
  for (Tile& tile : field().Grid) tile.Mark = NoMark;
  ExpectField({"*", "*", "*", "1"});
  EXPECT_FLOAT_EQ(39.0f, field().At({3, 0}).FallStart.y) << "the survivor falls from where it was";
  // Three cells of 78 above the gap for the first new chip, each later one 1.2 times as far again:
  // row 2 at 195 starts 234 above, row 1 at 117 starts 280.8 above, row 0 at 39 starts 336.96 above.
  const float fallStarts[] = {-39.0f, -163.8f, -297.96f};
  // Counts upwards from the gap's lowest cell: i = 0 reads row 2, i = 2 reads row 0.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(fallStarts[i], field().At({2 - i, 0}).FallStart.y, 0.01f) << "new chip " << i;
  }
}

TEST_F(FieldGravityTest, ASegmentClosedByALockGetsNoNewChips) {
  Build({"1", "2g1", "3", "4"});
  // The two gaps lie on either side of the lock: the top one is refilled, while the bottom one
  // only draws the 3 and the 2 down and leaves the lock's cell empty.
  field().At({3, 0}).Mark = ChainMark;
  field().At({0, 0}).Mark = ChainMark;
  Gravity(field(), true);
  for (Tile& tile : field().Grid) tile.Mark = NoMark;
  ExpectField({"*", "bg1", "2", "3"});
}

TEST_F(FieldGravityTest, BonusesFallWithTheirChips) {
  Build({"1j", "2", "3"});
  field().At({2, 0}).Mark = ChainMark;
  Gravity(field(), false);
  for (Tile& tile : field().Grid) tile.Mark = NoMark;
  ExpectField({"b", "1j", "2"});
}

}  // namespace
