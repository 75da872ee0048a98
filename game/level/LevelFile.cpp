/*
 * Reads a level file's text into the level record and decides whether the level can be played. The
 * counters are reset first, then the keys that must not carry over are cleared, and the keys
 * present in the block are written over the rest. The session gets its level name and an empty
 * booster list even when reading fails. Booster indexes go into the shared gameplay settings
 * instead of the level, so reading a level also changes those.
 */
#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/level/Level.h"
#include "game/state/DescGetters.h"

// Reading a level file into the level record.

namespace {
const std::string LevelTag = "<Level>";
}

bool Level::LoadLevel(const std::string& fileName) {
  std::string text;
  // Fails for an empty file as well as a missing one; the FindFile call below only picks the log
  // message. The previous level's description stays in place on this path.
  if (!FileSystemInstance.ReadTextFile(fileName, text, true)) {
    ResetLevel();
    Session.LevelName = fileName;
    Session.Boosters.clear();
    if (FileSystemInstance.FindFile(fileName)) {
      DebugLog("Level: %s is empty; it cannot be played\n", fileName.c_str());
    } else {
      DebugLog("Level: no level file %s; it cannot be played\n", fileName.c_str());
    }
    return false;
  }
  return ReadLevelText(fileName, text);
}

bool Level::ReadLevelText(const std::string& fileName, const std::string& text) {
  ResetLevel();
  DescDocument document(text);
  // Only the first block counts, so a <Level> block further down is not read.
  bool hasLevel = !document.Blocks.empty() && document.Blocks.front().First == LevelTag;
  if (hasLevel) ReadLevelSection(DescDocument(document.Blocks.front().Second));
  Session.LevelName = fileName;
  Session.Boosters.clear();
  if (!hasLevel) {
    DebugLog("Level: %s does not start with a <Level> block\n", fileName.c_str());
    return false;
  }
  return CheckPlayable(fileName);
}

// A missing score goal is only logged; unusable spawn weights alone make the level unplayable.
bool Level::CheckPlayable(const std::string& fileName) const {
  if (Mode == ScoreGoal && CompleteScore <= 0) {
    DebugLog("Level: %s has no CompleteScore; its score goal is met at once\n", fileName.c_str());
  }
  if (!HasUsableSpawnWeights()) {
    DebugLog("Level: %s has no Random weights that can draw a colour; it cannot be played\n", fileName.c_str());
    return false;
  }
  return true;
}

// Clears what a level must not inherit when its file leaves the key out. Lists such as Subset and
// Random are missing here because they carry over.
void Level::ClearLevelKeys() {
  FullTime = 0.0f;
  FullMoves = 0;
  CompleteScore = SilverScore = GoldScore = 0;
  SeparateLightningBonusesToCut = false;
  SeparateFireballBonusesToCut = false;
  TutorialSteps.clear();
  TutorialAnimations.clear();
  InGameActionTutorial.clear();
}

void Level::ReadLevelSection(const DescDocument& block) {
  ClearLevelKeys();
  block.GetString("SetName", SetName);
  block.GetStringList("Subset", Subset);
  block.GetIntList("Random", Random);
  block.GetIntList("ChipsToCut", ChipsToCut);
  block.GetIntList("BonusesToCut", BonusesToCut);
  GetBool(block, "SeparateLightningBonusesToCut", SeparateLightningBonusesToCut);
  GetBool(block, "SeparateFireballBonusesToCut", SeparateFireballBonusesToCut);
  block.GetInt("CompleteScore", CompleteScore);
  block.GetInt("SilverScore", SilverScore);
  block.GetInt("GoldScore", GoldScore);
  block.GetInt("Mode", Mode);
  block.GetFloat("FullTime", FullTime);
  block.GetInt("FullMoves", FullMoves);
  std::string field;
  // Rows never carry over: a block without a Field leaves them empty, and PrepareLevel later adds
  // blank rows up to the field height.
  Rows.clear();
  if (block.GetString("Field", field)) ReadFieldRows(field);
  ReadTutorialLists(block, "Tutorial", TutorialSteps);
  ReadTutorialLists(block, "TutorialAnimation", TutorialAnimations);
  ReadIndexKeys(block);
  ReadInGameActionKeys(block);
}

void Level::ReadIndexKeys(const DescDocument& block) {
  // The reset comes before the level's own indexes are read. Each List below is a reference, so
  // GetInt writes its index straight into the shared settings.
  GameplaySettings.ResetBoosterEffects();
  struct IndexKey {
    const char* Key;
    PerBoosterList<int>& List;
    const char* ListName;
  };
  const IndexKey keys[] = {
      {"ScorePerWildcardIdx", GameplaySettings.ScorePerWildcard, "ScorePerWildcard"},
      {"LightningBonusIdx", GameplaySettings.LightningBonus, "LightningBonus"},
      {"BombBonusIdx", GameplaySettings.BombBonus, "BombBonus"},
  };
  // An index of -1 switches the bonus off on purpose.
  for (const IndexKey& key : keys) {
    // Only a key that is present and not -1 is checked for a matching entry.
    if (block.GetInt(key.Key, key.List.Index) && key.List.Index != -1) {
      GameplaySettingsTable::LogMissingEntry(key.List, key.ListName, key.Key);
    }
  }
}

void Level::ReadFieldRows(const std::string& value) {
  // Rows split at '\n' if the text has one, otherwise at '\r'. With "\r\n" endings the '\r' stays
  // on the row and is passed to BlankControlChars.
  char separator = value.find('\n') != std::string::npos ? '\n' : '\r';
  std::size_t start = 0;
  while (true) {
    std::size_t end = value.find(separator, start);
    std::string row = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
    BlankControlChars(row);
    Rows.push_back(row);
    // The text after the last separator is a row too, even when empty: "a\nb\n" gives three rows,
    // and an empty value gives one.
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void Level::ReadTutorialLists(const DescDocument& block, const std::string& prefix,
                              std::vector<std::vector<int>>& steps) {
  // Steps run on from 1 until the first that is missing or empty.
  for (int step = 1;; ++step) {
    std::vector<int> cells;
    // Keys are the prefix and a number, as in Tutorial1, Tutorial2. If Tutorial3 is missing,
    // Tutorial4 is never read.
    if (!block.GetIntList(prefix + std::to_string(step), cells) || cells.empty()) break;
    steps.push_back(cells);
  }
}

void Level::ReadInGameActionKeys(const DescDocument& block) {
  InGameActions.fill(false);
  std::vector<int> actions;
  block.GetIntList("InGameActions", actions);
  for (int action : actions) {
    // The range check guards the array index against numbers from the file. ActionChangeGravity is
    // skipped, so no level file can switch it on.
    if (action >= 0 && action < InGameActionCount && action != ActionChangeGravity) InGameActions[action] = true;
  }
  InGameActionTutorial.clear();
  block.GetIntList("InGameActionTutorial", InGameActionTutorial);
  // Set before reading so that a file without the key leaves -1 and not the previous level's
  // index.
  InGameActionTutorialIdx = -1;
  block.GetInt("InGameActionTutorialIdx", InGameActionTutorialIdx);
  InGameActionTutorialArrow.clear();
  block.GetIntList("InGameActionTutorialArrow", InGameActionTutorialArrow);
}
