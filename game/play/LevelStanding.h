#pragma once

#include <vector>

class Field;

// What analytics is told of a level in play: the level, its goal progress and the share of its
// moves or time used, both in whole percent.
std::vector<int> LevelStandingValues(const Field& field, int levelId);
