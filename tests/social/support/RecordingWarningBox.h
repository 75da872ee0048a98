#pragma once

#include <string>
#include <vector>

#include "engine/text/StringUtilities.h"
#include "social/SocialServices.h"

// Keeps every warning box as "caption: text" (UTF-8) and installs itself for its lifetime.
class RecordingWarningBox : public WarningBox {
 public:
  RecordingWarningBox() { SocialWarningBox = this; }
  ~RecordingWarningBox() override { SocialWarningBox = Previous; }

  void ShowWarning(const std::u16string& caption, const std::u16string& text) override {
    Boxes.push_back(WideToUtf8(caption) + ": " + WideToUtf8(text));
  }

  std::vector<std::string> Boxes;

 private:
  WarningBox* Previous = SocialWarningBox;
};
