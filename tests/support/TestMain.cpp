#include "tests/support/ResetAllGlobals.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "tests/support/TemporaryFolder.h"

namespace {

// Resets the globals around every test, so no test sees another's state.
class ResetGlobalsListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetAllGlobals(); }
  void OnTestEnd(const testing::TestInfo&) override { ResetAllGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // No test may touch the real per-user folder.
  auto userData = std::make_unique<TemporaryFolder>();
  setenv("XDG_DATA_HOME", userData->Path().c_str(), 1);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobalsListener);
  int result = RUN_ALL_TESTS();
  userData.reset();
  return result;
}
