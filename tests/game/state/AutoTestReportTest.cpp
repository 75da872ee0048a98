/*
 * Checks the text of an automatic test's report and the file it is written to.
 * AutoTestReportHeader and AutoTestReportRow give tab-separated lines with the same columns, and
 * WriteAutoTestReport joins a test's ReportLines into a file named by AutoTestReportName. The
 * writing tests fix both the clock and the time zone, since the name holds the local time.
 */
#include "game/state/AutoTestReport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/state/AutoTest.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// Eighteen columns. The last one ends with a tab as well, and so do the rows.
constexpr const char* Header =
    "Booster\tMoves\tTime\tScore\tShuffles\t% complete\tUnique 3\tUnique 4\tUnique 5\tUnique 6\tUnique 7\tUnique 8\t"
    "Total 3\tTotal 4\tTotal 5\tTotal 6\tTotal 7\tTotal 8\t";

TEST(AutoTestReport, TheHeaderNamesEveryColumnEachFollowedByATab) { EXPECT_EQ(AutoTestReportHeader(), Header); }

TEST(AutoTestReport, ARowGivesTheRunsFiguresAndItsSharesAtTwoSignificantDigits) {
  struct Case {
    const char* Label;
    AutoTestRun Run;
    std::string Row;
  };
  // A run lists boosters, moves, seconds, score, shuffles, completed share and two histograms
  // indexed by size, of which only sizes 3 to 8 are reported. Each count is divided by the moves:
  // 2 in 3 moves gives 0.67, and 450 gives 150, which two significant digits print as 1.5e+02.
  // Seconds are cut, not rounded: 45.9 becomes 45. With no moves the shares are 0 instead of a
  // division by zero.
  const Case cases[] = {
      {"boosters 1 and 5, thirds and a share past a hundred",
       {{1, 5}, 3, 45.9f, 12340, 1, 0.5f, {0, 0, 0, 3, 2, 1, 0, 0, 0}, {0, 0, 0, 450, 3, 1, 0, 0, 1}},
       "1_5_\t3\t45\t12340\t1\t50\t1\t0.67\t0.33\t0\t0\t0\t1.5e+02\t1\t0.33\t0\t0\t0.33\t"},
      {"no boosters: the row starts with a tab",
       {{}, 2, 7.99f, 800, 0, 1.0f, {0, 0, 0, 2, 1, 0, 0, 0, 0}, {0, 0, 0, 3, 1, 0, 0, 0, 0}},
       "\t2\t7\t800\t0\t100\t1\t0.5\t0\t0\t0\t0\t1.5\t0.5\t0\t0\t0\t0\t"},
      {"a run without moves has no shares to give",
       {{7}, 0, 0.5f, 0, 0, 0.0f, {0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0}},
       "7_\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"},
      {"a played field without histograms", {{}, 4, 12.0f, 2000, 2, 0.25f, {}, {}},
       "\t4\t12\t2000\t2\t25\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"},
  };
  for (const Case& c : cases) EXPECT_EQ(AutoTestReportRow(c.Run), c.Row) << c.Label;
}

TEST(AutoTestReport, TheNameHoldsThePackTheLevelAndTheLocalTimeOfWriting) {
  std::tm time{};
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and prints as 03.
  time.tm_year = 2025 - 1900;
  time.tm_mon = 2;
  time.tm_mday = 2;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  EXPECT_EQ(AutoTestReportName("main", 12, time), "autotest_main12_20250302090503.txt");
  EXPECT_EQ(AutoTestReportName("", 3, time), "autotest_3_20250302090503.txt");
}

class AutoTestReportWriting : public testing::Test {
 protected:
  void SetUp() override {
    // The member utc has already set TZ by now; tzset makes the C library take it up before a
    // local time is formed.
    tzset();
    folders.Mount();
    GameClock = &clock;
    // 2025-03-02 09:05:03 UTC.
    clock.Set(1740906303);
    test.Pack = "main";
    test.Level = 12;
    test.ReportLines = {"head", "row 1", "row 2"};
  }
  std::string Written(const std::string& name) { return folders.User.ReadFile(name); }

  // Destroyed after the time zone is put back, so that the tests after these read it again.
  struct TimeZoneReload {
    ~TimeZoneReload() { tzset(); }
  } reload;
  // Must stay below reload: members are destroyed in reverse order, so TZ is restored before
  // reload calls tzset.
  ScopedEnvironment utc{"TZ", "UTC"};
  MountedFolders folders;
  FakeClock clock;
  AutoTest test;
};

TEST_F(AutoTestReportWriting, EveryLineEndsWithCarriageReturnAndLineFeedUnscrambled) {
  ASSERT_TRUE(WriteAutoTestReport(test));
  EXPECT_EQ(Written("autotest_main12_20250302090503.txt"), "head\r\nrow 1\r\nrow 2\r\n");
}

// The clock stands still, so all three reports ask for the same name. The later ones get _2 and
// _3, and the first file keeps its text.
TEST_F(AutoTestReportWriting, ASecondReportOfTheSameLevelInTheSameSecondGetsAFreeName) {
  ASSERT_TRUE(WriteAutoTestReport(test));
  test.ReportLines = {"second"};
  ASSERT_TRUE(WriteAutoTestReport(test));
  test.ReportLines = {"third"};
  ASSERT_TRUE(WriteAutoTestReport(test));
  EXPECT_EQ(Written("autotest_main12_20250302090503.txt"), "head\r\nrow 1\r\nrow 2\r\n");
  EXPECT_EQ(Written("autotest_main12_20250302090503_2.txt"), "second\r\n");
  EXPECT_EQ(Written("autotest_main12_20250302090503_3.txt"), "third\r\n");
}

}  // namespace
