#pragma once

#include <string_view>

#include "engine/files/ScrambleKey.h"

// The key the game ships with (the build setting's default). Tests that state scrambled bytes as
// literals worked them out for this key and skip themselves in a build with another.
inline constexpr std::string_view ShippedScrambleKey = "Gl0wst0neTr3k-Br1ghtw3rk.Sav3+Key!26";

inline bool BuiltWithTheShippedScrambleKey() { return ScrambleKey == ShippedScrambleKey; }
