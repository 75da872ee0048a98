#pragma once

// A level by its number; Id -1 is none. Sub is always 0 for a level that a pack can hold.
struct LevelId {
  int Id = -1;
  int Sub = 0;

  bool operator==(const LevelId&) const = default;
};
