/*
 * Checks the text reports of automatic level runs against the plan they were made from. Report i
 * belongs to plan entry i, so the counts are compared before the loop indexes both. A report is
 * split into lines and a line into tabbed fields, whose figures are held to the limits of the
 * planned level.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/game/play/DefaultLevelAutoTests.h"

// One report per test, in the list's order, with one row per run whose figures lie in range.
template <typename Report>
void CheckDefaultLevelReports(const std::vector<Report>& reports, const std::vector<PlannedAutoTest>& plan,
                              const std::vector<DefaultLevel>& levels) {
  const std::string header =
      "Booster\tMoves\tTime\tScore\tShuffles\t% complete\tUnique 3\tUnique 4\tUnique 5\tUnique 6\tUnique 7\t"
      "Unique 8\tTotal 3\tTotal 4\tTotal 5\tTotal 6\tTotal 7\tTotal 8\t";
  ASSERT_EQ(reports.size(), plan.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const PlannedAutoTest& test = plan[i];
    // Level numbers count from 1, so level 1 is levels[0]; a planned level must lie between 1 and
    // levels.size().
    const DefaultLevel& level = levels[test.Level - 1];
    SCOPED_TRACE(reports[i].Name);
    std::string prefix = "autotest_" + test.Pack + std::to_string(test.Level) + "_";
    EXPECT_EQ(reports[i].Name.rfind(prefix, 0), 0u);
    // After the prefix come 14 characters and then four more; only their number is checked.
    EXPECT_EQ(reports[i].Name.size(), prefix.size() + 14 + 4);
    ASSERT_EQ(reports[i].Text.substr(reports[i].Text.size() - 2), "\r\n");
    std::vector<std::string> lines = SplitReport(reports[i].Text, "\r\n");
    // The header plus one line per run: three runs give four lines, and the line end that closes
    // the text adds none.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(test.Runs) + 1);
    EXPECT_EQ(lines[0], header);
    std::string boosters;
    for (int id : test.Boosters) boosters += std::to_string(id) + "_";
    for (std::size_t run = 1; run < lines.size(); ++run) {
      std::vector<std::string> fields = SplitReport(lines[run], "\t");
      ASSERT_EQ(fields.size(), 18u) << lines[run];
      EXPECT_EQ(fields[0], boosters);
      int moves = std::atoi(fields[1].c_str());
      int seconds = std::atoi(fields[2].c_str());
      EXPECT_GE(moves, 1) << "every level allows a first chain";
      // A level with a time limit is held to that and not to its moves: a FullTime of 60 allows 2
      // x 60 + 10 = 130 seconds.
      if (level.FullTime > 0) {
        // The clock also runs through the level's end sequence, and a booster may give more time.
        EXPECT_LE(seconds, static_cast<int>(level.FullTime * 2) + 10) << lines[run];
      } else {
        EXPECT_LE(moves, level.FullMoves) << lines[run];
      }
      EXPECT_GE(std::atoi(fields[3].c_str()), 0);
      EXPECT_GE(std::atoi(fields[4].c_str()), 0);
      // A score past the goal's counts on beyond 100.
      EXPECT_GE(std::atoi(fields[5].c_str()), 0);
      for (int column = 6; column < 12; ++column) {
        double share = std::atof(fields[column].c_str());
        EXPECT_GE(share, 0.0);
        EXPECT_LE(share, 1.0) << "a move either had a chain of that size or not";
      }
      for (int column = 12; column < 18; ++column) EXPECT_GE(std::atof(fields[column].c_str()), 0.0);
    }
  }
}
