/*
 * Checks that level numbers become stems and file names padded to three digits, and that parsing a
 * file name gives the number back.
 */
#include "game/level/LevelNames.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelNames, StemsArePaddedToThreeDigits) {
  EXPECT_EQ(LevelStem(7), "level007");
  EXPECT_EQ(LevelStem(42), "level042");
  EXPECT_EQ(LevelStem(1234), "level1234");
  EXPECT_EQ(LevelFileName(LevelId{3, 0}), "level003.lvl");
}

TEST(LevelNames, FileNamesParseBackToTheirNumber) {
  struct Case {
    const char* Name;
    int Id;
  };
  // The right prefix without digits gives 0, while another prefix, a capital letter or an empty
  // name gives -1.
  const Case cases[] = {
      {"level042.lvl", 42}, {"level7.lvl", 7}, {"level1234.lvl", 1234}, {"level.lvl", 0},
      {"lvl042.lvl", -1},   {"Level042.lvl", -1}, {"", -1},
  };
  for (const Case& c : cases) {
    LevelId level = ParseLevelFileName(c.Name);
    EXPECT_EQ(level.Id, c.Id) << c.Name;
    EXPECT_EQ(level.Sub, 0) << c.Name;
  }
}

}  // namespace
