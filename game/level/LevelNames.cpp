/*
 * Converts between level numbers and level file names, using one prefix and one extension.
 */
#include "game/level/LevelNames.h"

#include <cstdio>
#include <cstdlib>

#include "engine/text/StringUtilities.h"

namespace {
const std::string LevelPrefix = "level";
const std::string LevelExtension = ".lvl";
}  // namespace

// Three digits are a minimum, not a limit: 1234 gives "level1234".
std::string LevelStem(int levelNumber) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", levelNumber);
  return LevelPrefix + digits;
}

std::string LevelFileName(int levelNumber) { return LevelStem(levelNumber) + LevelExtension; }

LevelId ParseLevelFileName(const std::string& fileName) {
  std::string stem, extension;
  SplitExtension(fileName, stem, extension);
  if (stem.compare(0, LevelPrefix.size(), LevelPrefix) != 0) return {};
  // Reading stops at the first non-digit, so "level012.lvl" gives 12, and a stem of just "level"
  // gives 0.
  return {std::atoi(stem.c_str() + LevelPrefix.size()), 0};
}
