#pragma once

#include <algorithm>
#include <string>

#include "engine/files/DescTextWriter.h"

// Builds UTF-16 descriptor text in memory; keys and tags are given narrow and widened.
class WideDescWriter : public DescTextWriter<std::u16string> {
 public:
  // A narrow value widened one unit per byte. A byte above 127 is noted as unwritable: it would
  // read back as "?".
  void WriteNarrowString(const std::string& key, const std::string& value) {
    bool ascii = std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) <= 127; });
    if (!ascii || !IsWritableDescValue(value)) NoteUnwritable(key);
    WriteLine(key, FromNarrow(value));
  }
};
