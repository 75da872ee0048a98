#pragma once

#include <string>

#include "meta/achievements/ProgressRecord.h"

// The localized keys of a goal's name and description ("achievements.txt"): "ac_ach_" + stem +
// "_name" and "_desc". Empty for ids that are not goals (27, 33, 35 and any outside 0..40).
std::string AchievementNameKey(int id);
std::string AchievementDescKey(int id);

// A goal's coin reward as the list shows it: whole thousands with "K" ("2K" for 2500); below a
// thousand, in full.
std::u16string CoinRewardText(int coins);
// The progress bar's count: current and target, each shortened ("12K/100K"); held at the target
// once the goal is reached ("16/8" reads "8/8").
std::u16string ProgressText(const ProgressRecord& progress);
