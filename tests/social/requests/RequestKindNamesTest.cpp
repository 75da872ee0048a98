/*
 * Maps a request kind name to its index by exact, case-sensitive comparison; anything else, even a
 * trailing blank or an empty name, gives 3, one past the last of the three names.
 */
#include "social/requests/RequestKindNames.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestKindNames, OnlyTheExactNamesHaveTheirIndex) {
  struct Case {
    const char* Name;
    int Index;
  };
  const Case cases[] = {
      {"sendenergy", 0}, {"askenergy", 1},   {"sendbooster", 2}, {"", 3},
      {"SendEnergy", 3}, {"sendEnergy", 3},  {"askenergy ", 3},  {"sendboosters", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(RequestKindIndex(c.Name), c.Index) << "\"" << c.Name << "\"";
}

}  // namespace
