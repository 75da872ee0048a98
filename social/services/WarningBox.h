#pragma once

#include <string>

// Where the game's warning boxes go: a modal box over the window in the game, a record in tests.
class WarningBox {
 public:
  virtual ~WarningBox() = default;
  virtual void ShowWarning(const std::u16string& caption, const std::u16string& text) = 0;
};

// The installed box (SocialServices.h) with the localized texts of the two keys.
void ShowLocalizedWarning(const char* captionKey, const char* textKey);
