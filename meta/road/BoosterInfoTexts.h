#pragma once

#include <string>

// The localized name and description of a booster (0..16) or an in-game action (0..5).
struct BoosterInfoText {
  std::u16string Name;
  std::u16string Description;
};

// Whether the id lies in the table of its kind.
bool IsBoosterInfoId(int id, bool isBooster);
// Empty texts for an id outside its table.
BoosterInfoText BoosterInfoTexts(int id, bool isBooster);
