#pragma once

#include <string>

// A narrow key or tag with a UTF-16 value or block body.
struct WideTextPair {
  std::string First;
  std::u16string Second;
};
