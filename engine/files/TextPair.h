#pragma once

#include <string>

// A key with its value, or a tag with its block body.
struct TextPair {
  std::string First;
  std::string Second;
};
