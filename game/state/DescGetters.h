#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"

// Typed getters the save files need beside the document's own. Both return false, and leave out
// unchanged, when the key is absent or its value empty.

// Only "0" and "false" read as false.
inline bool GetBool(const DescDocument& document, const std::string& key, bool& out) {
  std::string value;
  return document.GetString(key, value) && ParseBool(value, out);
}

// A 64-bit decimal, read as atoi reads an int: time stamps past 2038 and long play times fit.
inline bool GetInt64(const DescDocument& document, const std::string& key, std::int64_t& out) {
  std::string value;
  if (!document.GetString(key, value) || value.empty()) return false;
  out = std::strtoll(value.c_str(), nullptr, 10);
  return true;
}
