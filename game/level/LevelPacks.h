#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelPack.h"

class DescDocument;
class DescWriter;

// The level packs in map order, read once at start-up from "levelpacks.desc". Level numbers run
// on from one pack to the next: the pack after a finished pack is the one listing the next number.
class LevelPackList {
 public:
  std::vector<LevelPack> Packs;
  // The position after the last level: the last pack's last level + 1 (1 without levels).
  LevelId LastLevelMarker{1, 0};

  // Reads every "<LevelPack>" block of the data file; a missing file leaves no packs.
  void LoadLevelPacks(const std::string& fileName);
  void ReadLevelPacks(const std::string& text);

  // One "<LevelPackProgress>" block per pack, for the settings file.
  void SaveLevelPackProgress(DescWriter& writer) const;
  // Takes the progress blocks of the settings file, then opens level one and the successor of a
  // finished last opened level.
  void LoadLevelPackProgress(const DescDocument& settings);

  LevelPack* FindLevelPackByName(const std::string& name);
  // The first pack listing the level number; null for none.
  LevelPack* FindLevelPack(int levelNumber);
  const LevelPack* FindLevelPack(int levelNumber) const;
  // After a win: opens the next level, or the first of the next pack once this pack is all open,
  // and sets next to that pack's first level (LastLevelMarker after the very last pack). next is
  // unchanged when nothing of another pack opened.
  void UnlockNextLevel(const LevelId& level, LevelId& next);
  // The last level with progress, scanning from the last pack; Id -1 when none.
  LevelId LastOpenedLevel() const;

 private:
  void SetLastLevelMarker();
};
