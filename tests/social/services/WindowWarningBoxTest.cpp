/*
 * Checks that a warning goes as UTF-8 to the platform of the main window, or to stderr when there
 * is no window.
 */
#include "social/services/WindowWarningBox.h"

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

TEST(WindowWarningBox, TheBoxGoesToThePlatformInUtf8) {
  HeadlessPlatform platform;
  Window window(platform);
  MainWindow = &window;
  WindowWarningBox box;
  box.ShowWarning(u"Kein Netz", u"Bitte pr\u00fcfen");
  // The literal is split because the hex escape would otherwise swallow the f and e that follow it
  // as further digits.
  EXPECT_EQ(platform.MessageBoxes, (std::vector<std::string>{"Kein Netz: Bitte pr\xC3\xBC" "fen"}));
}

TEST(WindowWarningBox, WithoutAWindowTheWarningIsLoggedAsWritten) {
  MainWindow = nullptr;
  WindowWarningBox box;
  testing::internal::CaptureStderr();
  // Outside text never becomes a log format.
  box.ShowWarning(u"No connection", u"%s%n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WarningBox: No connection: %s%n\n");
}

}  // namespace
