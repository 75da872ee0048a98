#pragma once

#include <string>

#include "tools/soundbuild/SoundDescription.h"

// One item of a track's "Notes": notes joined by "+" (a chord) or "r" (a rest), ":" and the
// beats it lasts ("A3:1", "A3+C4+E4:2", "r:0.5"). False for anything else, step unchanged.
bool ParsePatternStep(const std::string& item, PatternStep& step);
