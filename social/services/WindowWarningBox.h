#pragma once

#include "social/services/WarningBox.h"

// The platform's modal warning box over the game window. Without a window the warning is logged.
class WindowWarningBox : public WarningBox {
 public:
  void ShowWarning(const std::u16string& caption, const std::u16string& text) override;
};
