#pragma once

#include <string>

#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"

// A boolean key: false, and out unchanged, when the key is absent or its value empty; otherwise
// only "0" and "false" read as false.
inline bool GetBool(const DescDocument& document, const std::string& key, bool& out) {
  std::string value;
  return document.GetString(key, value) && ParseBool(value, out);
}
