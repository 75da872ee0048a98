#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"
#include "engine/files/WritableDescValue.h"
#include "engine/platform/DebugLog.h"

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

// The last second of the year 9999: no save of this game holds a later time, and periods of up to
// millions of years can be added to it without leaving the 64-bit range.
constexpr std::int64_t LatestTimeStamp = INT64_C(253402300799);

// A Unix second as GetInt64 reads it, held to 0 .. LatestTimeStamp (a time before 1970 is none).
inline bool GetTimeStamp(const DescDocument& document, const std::string& key, std::int64_t& out) {
  std::int64_t seconds = 0;
  if (!GetInt64(document, key, seconds)) return false;
  out = std::clamp<std::int64_t>(seconds, 0, LatestTimeStamp);
  return true;
}

// An int as GetInt reads it, held to the range its use can take.
inline bool GetIntInRange(const DescDocument& document, const std::string& key, int lowest, int highest, int& out) {
  int value = 0;
  if (!document.GetInt(key, value)) return false;
  out = std::clamp(value, lowest, highest);
  return true;
}

// A text value that the save can write back as it is: what the writer could not keep (a brace,
// "//", white space in front) is cleaned away, and the change is logged.
inline bool GetWritableString(const DescDocument& document, const std::string& key, std::string& out) {
  std::string value;
  if (!document.GetString(key, value)) return false;
  std::string read = value;
  if (MakeWritableDescValue(value)) {
    DebugLog("Saves: the %s value \"%s\" is read as \"%s\"\n", key.c_str(), read.c_str(), value.c_str());
  }
  out = std::move(value);
  return true;
}
