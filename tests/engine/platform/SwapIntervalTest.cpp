/*
 * Checks how the swap interval is chosen: adaptive (-1) is asked for first, then vertical sync
 * (1), then immediate (0), stopping at the first one accepted. The headless platform records each
 * request, so the order of attempts is checked along with the result.
 */
#include "engine/platform/SwapInterval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/HeadlessPlatform.h"

TEST(SwapInterval, TheSmoothestPacingTheDriverOffersIsTaken) {
  struct Case {
    const char* Label;
    std::vector<int> Offered;
    bool PaceToDisplay;
    SwapInterval Expected;
    std::vector<int> Requests;
    bool Logged;
  };
  // An empty offer shows that Immediate is returned even when the request for 0 is refused too.
  // Without pacing only 0 is requested, and nothing is logged although no vertical sync results.
  const Case cases[] = {
      {"adaptive offered", {-1, 0, 1}, true, SwapInterval::Adaptive, {-1}, false},
      {"vertical sync without adaptive", {0, 1}, true, SwapInterval::VerticalSync, {-1, 1}, false},
      {"no pacing offered", {0}, true, SwapInterval::Immediate, {-1, 1, 0}, true},
      {"a driver that refuses every interval", {}, true, SwapInterval::Immediate, {-1, 1, 0}, true},
      {"benchmarks swap at once", {-1, 0, 1}, false, SwapInterval::Immediate, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    HeadlessPlatform platform;
    platform.OfferedSwapIntervals = c.Offered;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChooseSwapInterval(platform, c.PaceToDisplay), c.Expected);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform.SwapIntervalRequests, c.Requests);
    // Compared in both directions, so a message that should not appear fails the case as well.
    EXPECT_EQ(log.find("Window: the driver offers no vertical sync") != std::string::npos, c.Logged) << log;
  }
}
