#pragma once

#include <ctime>
#include <string>
#include <vector>

struct AutoTest;

// What one finished run of an automatic test reports. The histograms are indexed by chain size;
// indexes 3 to 8 are reported.
struct AutoTestRun {
  std::vector<int> Boosters;
  int MovesUsed = 0;
  float Elapsed = 0.0f;  // seconds
  int Score = 0;
  int ShuffleCount = 0;
  float GoalProgress = 0.0f;  // 0..1
  std::vector<int> UniqueHist;
  std::vector<int> TotalHist;
};

// The report's tab-separated lines, without their line ends. Every field is followed by a tab.
std::string AutoTestReportHeader();
// A run without moves reports 0 in the histogram columns.
std::string AutoTestReportRow(const AutoTestRun& run);
// "autotest_" + pack + level + "_" + YYYYMMDDhhmmss + ".txt".
std::string AutoTestReportName(const std::string& pack, int level, const std::tm& localTime);

// Writes the test's lines, each ended by "\r\n", unscrambled into the per-user folder under the
// name for the local time now (GameClock); when a report of that name is there already (a test of
// the same level finished in the same second) the first free name with "_2", "_3", ... before the
// extension. False when nothing could be written.
bool WriteAutoTestReport(const AutoTest& test);
