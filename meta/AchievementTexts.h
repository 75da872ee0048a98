#pragma once

#include <string>

// The localized keys of a goal's name and description ("achievements.txt"): "ac_ach_" + stem +
// "_name" and "_desc". Empty for ids that are not goals (27, 33, 35 and any outside 0..40).
std::string AchievementNameKey(int id);
std::string AchievementDescKey(int id);
