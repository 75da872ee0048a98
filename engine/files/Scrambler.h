#pragma once

#include <string>

// The XOR scrambler that keeps data and save files unreadable at rest. Both are their own
// inverse: scrambling twice restores the text.

// Byte i XOR key character i mod 36.
void ScrambleText(std::string& text);
// Unit i XOR the low 16 bits of (i + 1) * k * 10, k being key character i mod 36 as a signed byte.
void ScrambleWideText(std::u16string& text);
