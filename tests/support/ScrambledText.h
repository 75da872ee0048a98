#pragma once

#include <string>

#include "engine/files/Scrambler.h"

// A text as the game stores it scrambled, for tests to put into the data or per-user folder.
inline std::string Scrambled(std::string text) {
  ScrambleText(text);
  return text;
}

// The bytes of a UTF-16 save as the game stores it: the byte-order mark FF FE, then the scrambled
// units, little-endian.
inline std::string ScrambledWide(std::u16string text) {
  ScrambleWideText(text);
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}
