#pragma once

#include <string>

#include "engine/files/DescTextWriter.h"

// Builds UTF-16 descriptor text in memory; keys and tags are given narrow and widened.
class WideDescWriter : public DescTextWriter<std::u16string> {
 public:
  // A narrow value widened one unit per byte.
  void WriteNarrowString(const std::string& key, const std::string& value) { WriteLine(key, FromNarrow(value)); }
};
