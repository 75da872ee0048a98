#pragma once

#include <string>
#include <vector>

#include "engine/files/WideTextPair.h"

// Every display text of the game by narrow key, read from the UTF-16 string tables. The one
// instance is LocalizationInstance (EngineServices.h).
class Localization {
 public:
  // Reads a string table (its localized variant when there is one); nothing when absent or empty.
  // Keys defined again replace the earlier text.
  void LoadFile(const std::string& fileName);
  void SetText(const std::string& key, const std::u16string& text);
  // The text of the key; a missing key gives the key itself, so it shows in the interface.
  std::u16string GetText(const std::string& key) const;
  // The text of key + "_pc" when there is one, else GetText.
  std::u16string GetPlatformText(const std::string& key) const;
  void Clear();

  // Sorted by key, bytewise; keys are unique.
  std::vector<WideTextPair> Texts;

 private:
  const std::u16string* Find(const std::string& key) const;
  void ReadTable(const std::u16string& text);
};
