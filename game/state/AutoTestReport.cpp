/*
 * Formats the results of automatic test runs as tab-separated text and saves them in the per-user
 * folder. The header and row builders only return strings, which reach WriteAutoTestReport through
 * the test's ReportLines. That function joins the lines, builds a name from pack, level and clock,
 * moves to a free name if needed and writes the file once. Header and row must list their columns
 * in the same order, six plain ones followed by two groups of six sizes.
 */
#include "game/state/AutoTestReport.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "game/state/AutoTest.h"

namespace {

constexpr int FirstReportedSize = 3;
constexpr int LastReportedSize = 8;
constexpr const char* LineEnd = "\r\n";
constexpr const char* Extension = ".txt";
constexpr int TmFirstYear = 1900;
// Room for "%.2g" of any float, and for the time stamp.
constexpr int FieldBufferSize = 32;

std::string Field(const std::string& text) { return text + "\t"; }

// A share of the moves in C's general notation at two significant digits.
std::string Share(int count, int moves) {
  // A run without moves would otherwise divide by zero and print a non-number. With moves, 3
  // chains in 40 moves give "0.075" and 1 in 3 gives "0.33".
  if (moves == 0) return "0";
  char buffer[FieldBufferSize];
  std::snprintf(buffer, sizeof buffer, "%.2g", static_cast<float>(count) / static_cast<float>(moves));
  return buffer;
}

int HistogramAt(const std::vector<int>& histogram, int size) {
  // A histogram can be shorter than the largest reported size; sizes past its end count as 0.
  return size < static_cast<int>(histogram.size()) ? histogram[size] : 0;
}

std::string BoosterField(const std::vector<int>& boosters) {
  std::string field;
  // Ids 1 and 3 give "1_3_"; no boosters give an empty field, which still takes up its column.
  for (int id : boosters) field += std::to_string(id) + "_";
  return field;
}

bool IsTaken(const std::string& name) {
  std::error_code error;
  // The error_code overload does not throw. On an error it returns false, so the name counts as
  // free and the search in FreeReportName ends.
  return std::filesystem::exists(std::filesystem::path(FileSystemInstance.UserRootPath) / name, error);
}

std::string FreeReportName(const std::string& name) {
  std::string stem = name.substr(0, name.size() - std::string(Extension).size());
  std::string candidate = name;
  // The bare name is tried first, so the first duplicate gets 2: "a.txt", then "a_2.txt", then
  // "a_3.txt".
  for (int suffix = 2; IsTaken(candidate); ++suffix) candidate = stem + "_" + std::to_string(suffix) + Extension;
  return candidate;
}

std::tm LocalTimeNow() {
  std::time_t now = static_cast<std::time_t>(GameClock->Now().Seconds);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

std::string AutoTestReportHeader() {
  std::string header = "Booster\tMoves\tTime\tScore\tShuffles\t% complete\t";
  // Both loops run over the same sizes as those in AutoTestReportRow; change the bounds through
  // the shared constants or the columns shift.
  for (int k = FirstReportedSize; k <= LastReportedSize; ++k) header += Field("Unique " + std::to_string(k));
  for (int k = FirstReportedSize; k <= LastReportedSize; ++k) header += Field("Total " + std::to_string(k));
  return header;
}

std::string AutoTestReportRow(const AutoTestRun& run) {
  std::string row = Field(BoosterField(run.Boosters));
  row += Field(std::to_string(run.MovesUsed));
  // The cast drops the fraction: 59.9 seconds are reported as 59. The percentage below is cut the
  // same way.
  row += Field(std::to_string(static_cast<int>(run.Elapsed)));
  row += Field(std::to_string(run.Score));
  row += Field(std::to_string(run.ShuffleCount));
  row += Field(std::to_string(static_cast<int>(run.GoalProgress * 100)));
  for (int k = FirstReportedSize; k <= LastReportedSize; ++k) {
    row += Field(Share(HistogramAt(run.UniqueHist, k), run.MovesUsed));
  }
  for (int k = FirstReportedSize; k <= LastReportedSize; ++k) {
    row += Field(Share(HistogramAt(run.TotalHist, k), run.MovesUsed));
  }
  return row;
}

std::string AutoTestReportName(const std::string& pack, int level, const std::tm& localTime) {
  char stamp[FieldBufferSize];
  // tm counts years from 1900 and months from 0, hence the two additions. Zero padding keeps the
  // stamp at 14 digits for four-digit years, so names of one level sort by time.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", localTime.tm_year + TmFirstYear,
                localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
  return "autotest_" + pack + std::to_string(level) + "_" + stamp + Extension;
}

bool WriteAutoTestReport(const AutoTest& test) {
  // Tested before a name is sought: with an empty root, IsTaken would look in the working
  // directory instead.
  if (FileSystemInstance.UserRootPath.empty()) {
    DebugLog("AutoTests: no per-user folder is mounted; the report of level %d is not written\n", test.Level);
    return false;
  }
  std::string text;
  for (const std::string& line : test.ReportLines) text += line + LineEnd;
  std::string name = FreeReportName(AutoTestReportName(test.Pack, test.Level, LocalTimeNow()));
  if (FileSystemInstance.UserRoot.WriteTextFile(name, text, false)) return true;
  DebugLog("AutoTests: %s could not be written\n", name.c_str());
  return false;
}
