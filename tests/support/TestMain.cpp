#include "tests/support/ResetAllGlobals.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "tests/support/TemporaryFolder.h"

namespace {

// The exit code CTest counts as "skipped" (SKIP_RETURN_CODE in tests/CMakeLists.txt).
constexpr int SkippedExitCode = 77;

// Resets the globals around every test, so no test sees another's state.
class ResetGlobalsListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetAllGlobals(); }
  void OnTestEnd(const testing::TestInfo&) override { ResetAllGlobals(); }
};

// A run whose every test skipped itself (no display for a window test) reports a skip, not a pass.
bool EverythingRunWasSkipped(const testing::UnitTest& tests) {
  return tests.skipped_test_count() > 0 && tests.successful_test_count() == 0 && tests.failed_test_count() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // No test may touch the real per-user folder.
  auto userData = std::make_unique<TemporaryFolder>();
  setenv("XDG_DATA_HOME", userData->Path().c_str(), 1);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalsListener);
  int result = RUN_ALL_TESTS();
  userData.reset();
  if (result == 0 && EverythingRunWasSkipped(*testing::UnitTest::GetInstance())) return SkippedExitCode;
  return result;
}
