#pragma once

#include <string>
#include <vector>

#include "engine/files/DescTextWriter.h"

// Builds descriptor text in memory; its owner hands Text() to the file system to be written.
// Floats are written in fixed notation with six digits after the point (1.5 gives 1.500000),
// booleans as "1" and "0", lists as "{ 1, 2 }" or "{ }".
class DescWriter : public DescTextWriter<std::string> {
 public:
  void WriteFloat(const std::string& key, float value);
  void WriteBool(const std::string& key, bool value);
  void WriteIntList(const std::string& key, const std::vector<int>& values);
  void WriteStringList(const std::string& key, const std::vector<std::string>& values);
};
