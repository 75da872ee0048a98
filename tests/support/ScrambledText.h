#pragma once

#include <string>

#include "engine/files/Scrambler.h"

// A text as the game stores it scrambled, for tests to put into the data or per-user folder.
inline std::string Scrambled(std::string text) {
  ScrambleText(text);
  return text;
}
