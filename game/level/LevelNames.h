#pragma once

#include <string>

#include "game/level/LevelId.h"

// "level" and the number, zero-padded to three digits: 7 gives "level007".
std::string LevelStem(int levelNumber);
inline std::string LevelStem(const LevelId& level) { return LevelStem(level.Id); }
// The name a level's file is found under and the key of its best scores: "level007.lvl".
std::string LevelFileName(int levelNumber);
inline std::string LevelFileName(const LevelId& level) { return LevelFileName(level.Id); }
// The level a file name names; Id -1 when its stem does not begin with "level".
LevelId ParseLevelFileName(const std::string& fileName);
