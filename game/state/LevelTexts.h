#pragma once

#include <string>

// A text of the current level from the string tables, found under LevelStem + suffix + index
// (from 1): "level012_Tutorial1". Key holds the key looked up; a missing key gives the key itself
// as its text.
struct LevelText {
  std::string Key;
  std::u16string Text;
};

LevelText GetLevelText(int index, const std::string& suffix);
// The text of a tutorial step (from 1); the key itself when the tables lack it.
std::u16string GetTutorialText(int index);
// A comic page's text (from 1) for the comic before the level or after it, else the one for
// either; empty when the tables have neither.
std::u16string GetComicsText(int index, bool after);
