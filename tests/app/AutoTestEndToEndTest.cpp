// The game's end-to-end test: the real program, started in a window on the display with a fresh
// per-user folder whose "autotests.desc" lists every level of the default data, plays them all by
// itself and quits; every report is checked. A second start with a part of the list, on the same
// fixed-step frame clock, must write the same reports byte for byte.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/play/DefaultLevelReportChecks.h"
#include "tests/game/play/HeadlessAutoTests.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"

namespace {

// A run takes half a minute on two cores under the sanitizers; the deadline only ends a hang.
constexpr auto RunTimeout = std::chrono::seconds(600);
constexpr auto PollInterval = std::chrono::milliseconds(100);
constexpr const char* FrameStep = "GLOWSTONETREK_FIXED_FRAME_MS=66";
constexpr const char* DrawEvery = "GLOWSTONETREK_DRAW_EVERY=16";
constexpr std::size_t RepeatedTests = 3;

struct ProgramRun {
  bool Finished = false;
  int ExitCode = -1;
  std::string Errors;
  std::vector<HeadlessAutoTestRun::Report> Reports;
};

// Starts the program in its run folder with the home's per-user folder holding the list, and waits
// for it to end by itself.
ProgramRun RunProgram(const TemporaryFolder& home, const std::string& list) {
  ProgramRun run;
  std::string userFolder = HeadlessUserFolder(home.Path());
  home.WriteFile("Brightwerk/GlowstoneTrek/autotests.desc", list);
  std::string errorsFile = home.Path() + "/stderr.txt";
  pid_t child = StartGameProgram(GLOWSTONETREK_PROGRAM,
                                 GameProgramEnvironment({"XDG_DATA_HOME=" + home.Path(), FrameStep, DrawEvery}),
                                 errorsFile);
  if (child < 0) return run;
  auto deadline = std::chrono::steady_clock::now() + RunTimeout;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) != child) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      run.Errors = ReadWholeFile(errorsFile);
      run.Reports = ReadAutoTestReports(userFolder);
      return run;
    }
    std::this_thread::sleep_for(PollInterval);
  }
  run.Finished = true;
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Errors = ReadWholeFile(errorsFile);
  run.Reports = ReadAutoTestReports(userFolder);
  return run;
}

void ExpectNoSanitizerReport(const std::string& errors) {
  EXPECT_EQ(errors.find("ERROR: AddressSanitizer"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
}

TEST(AutoTestEndToEnd, TheProgramPlaysEveryDefaultLevelAndRepeatsItsReportsExactly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open the game's window on";
  std::vector<DefaultLevel> levels = ReadDefaultLevels();
  ASSERT_GE(levels.size(), 30u);
  std::vector<PlannedAutoTest> plan = PlanDefaultLevelTests(levels, 1);

  TemporaryFolder home;
  ProgramRun run = RunProgram(home, AutoTestListText(plan));
  ASSERT_TRUE(run.Finished) << "the program did not quit by itself; " << run.Reports.size() << " reports\n"
                            << run.Errors;
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  ExpectNoSanitizerReport(run.Errors);
  CheckDefaultLevelReports(run.Reports, plan, levels);

  std::vector<PlannedAutoTest> part(plan.begin(), plan.begin() + RepeatedTests);
  TemporaryFolder again;
  ProgramRun repeated = RunProgram(again, AutoTestListText(part));
  ASSERT_TRUE(repeated.Finished) << repeated.Errors;
  EXPECT_EQ(repeated.ExitCode, 0) << repeated.Errors;
  ExpectNoSanitizerReport(repeated.Errors);
  ASSERT_EQ(repeated.Reports.size(), RepeatedTests);
  ASSERT_GE(run.Reports.size(), RepeatedTests);
  for (std::size_t i = 0; i < RepeatedTests; ++i) {
    EXPECT_EQ(repeated.Reports[i].Text, run.Reports[i].Text) << run.Reports[i].Name;
  }
}

}  // namespace
