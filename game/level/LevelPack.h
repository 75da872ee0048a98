#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/level/LevelId.h"

class DescDocument;
class DescWriter;

// The player's standing on one level of a pack.
struct LevelEntry {
  // The progress values: locked, open, or finished with 1, 2 or 3 stars (2, 3, 4).
  static constexpr int Locked = 0;
  static constexpr int Open = 1;
  static constexpr int OneStar = 2;

  int Id = 0;
  int Progress = Locked;
  // Read and written with the progress; the booster offers read it.
  int Tries = 0;
};

// A named pack of levels, one page of the map, with the player's progress on each level.
class LevelPack {
 public:
  std::string Name;
  int Type = 0;  // read and kept
  std::vector<LevelEntry> Levels;

  // A "<LevelPack>" block: "Name", "Type" and the level numbers "Levels", all locked.
  void Read(const DescDocument& block);
  // A "<LevelPackProgress>" block: "ProgressMain" and "TriesMain", cut or padded with locked
  // levels to the pack's length.
  void ReadProgress(const DescDocument& block);
  void WriteProgress(DescWriter& writer) const;

  bool ContainsLevel(const LevelId& level) const { return Find(level) != nullptr; }
  bool IsLevelOpen(const LevelId& level) const;
  // 0 for an empty pack.
  int FirstLevelId() const;
  // The level's stem ("level007") when the pack holds it, else empty.
  std::string LevelName(const LevelId& level) const;
  std::string LevelNameAt(int index) const;
  // Stars of every finished level.
  int TotalStars() const;
  // Adds the number of levels finished with 1, 2 and 3 stars to counts[0..2].
  void CountStars(std::array<int, 3>& counts) const;
  // Every level is open; true for an empty pack.
  bool IsComplete() const;
  void RecordStars(const LevelId& level, int stars);
  void OpenFirstLevel();
  void OpenNextLevel(const LevelId& level);
  // The last level finished (scanning from the end) is this one.
  bool IsLastCompletedLevel(const LevelId& level) const;
  int GetTries(const LevelId& level) const;

  const LevelEntry* Find(const LevelId& level) const;

 private:
  LevelEntry* Find(const LevelId& level);
};
