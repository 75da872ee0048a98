/*
 * Converts a warning's texts to UTF-8 and shows them through the main window's host, or logs them
 * while there is no window.
 */
#include "social/services/WindowWarningBox.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/Window.h"
#include "engine/text/StringUtilities.h"

void WindowWarningBox::ShowWarning(const std::u16string& caption, const std::u16string& text) {
  if (!MainWindow) {
    DebugLog("WarningBox: %s: %s\n", WideToUtf8(caption).c_str(), WideToUtf8(text).c_str());
    return;
  }
  MainWindow->Host.ShowMessageBox(WideToUtf8(caption), WideToUtf8(text));
}
