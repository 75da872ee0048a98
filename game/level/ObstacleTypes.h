#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/level/DescObstacle.h"

class DescDocument;

// Every obstacle type by name, read once at start-up; the first definition of a name wins.
class ObstacleTypeRegistry {
 public:
  // Reads every "<DescObstacle>" block of the data file in order; a missing file registers nothing.
  void LoadObstacleDescriptors(const std::string& fileName);
  // The same over the file's text.
  void ReadObstacleDescriptors(const std::string& text);
  // Reads one block's body; returns the type registered under its name.
  const DescObstacle* RegisterObstacleType(const DescDocument& block);
  // Takes a type already built (tests, and the reader above).
  const DescObstacle* Register(std::unique_ptr<DescObstacle> type);
  // Null when no type has that name.
  const DescObstacle* Find(const std::string& name) const;
  void DeleteObstacleTypes() { Types.clear(); }

 private:
  // Sorted by Name, byte by byte.
  std::vector<std::unique_ptr<DescObstacle>> Types;
};
