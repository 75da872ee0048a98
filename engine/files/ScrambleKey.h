#pragma once

#include <cstddef>
#include <string_view>

// The scrambler's only key. Its value comes from the build setting GLOWSTONETREK_SCRAMBLE_KEY;
// files scrambled with one key read back only with the same key.
inline constexpr std::size_t ScrambleKeyLength = 36;
extern const std::string_view ScrambleKey;
