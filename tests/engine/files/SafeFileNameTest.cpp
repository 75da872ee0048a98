/*
 * Runs IsSafeFileName over a table: ordinary names, also with a space or a leading dot, must pass,
 * and names that are empty or hold a separator, "..", a colon or a control byte must not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/SafeFileName.h"

TEST(SafeFileName, RefusesNamesThatLeaveTheFolder) {
  struct Case {
    std::string Name;
    bool Safe;
  };
  // The NUL row passes its length, 3, because a string built from the bare literal would end at
  // "a".
  const std::vector<Case> cases = {
      {"settings.txt", true},
      {"12345678.jpg", true},
      {"autotest_stage01 3_20240101120000.txt", true},
      {".hidden", true},
      {"", false},
      {"../settings.txt", false},
      {"..", false},
      {"a..b", false},
      {"sub/file.txt", false},
      {"/etc/passwd", false},
      {"sub\\file.txt", false},
      {"c:file", false},
      {std::string("a\0b", 3), false},
      {"line\nfeed", false},
      {"tab\t", false},
      {"del\x7f", false},
  };
  for (const Case& row : cases) EXPECT_EQ(IsSafeFileName(row.Name), row.Safe) << '"' << row.Name << '"';
}
