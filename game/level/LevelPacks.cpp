/*
 * Loads the packs from the level data, lays the saved progress over them by pack name, and opens
 * the next level or pack after a win. The packs have to be loaded before the progress, since a
 * progress block whose name matches no pack is skipped. Loading progress ends with the same unlock
 * step as a win, so a level appended behind a finished one opens on the next load.
 */
#include "game/level/LevelPacks.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/DebugLog.h"

namespace {
const std::string PackTag = "<LevelPack>";
const std::string ProgressTag = "<LevelPackProgress>";
}  // namespace

void LevelPackList::LoadLevelPacks(const std::string& fileName) {
  std::string text;
  if (!FileSystemInstance.ReadTextFile(fileName, text, true)) DebugLog("LevelPacks: no %s\n", fileName.c_str());
  ReadLevelPacks(text);
}

void LevelPackList::ReadLevelPacks(const std::string& text) {
  // Clearing the list ends the life of the packs, so pointers obtained earlier from the find
  // methods must not be used after a reload.
  Packs.clear();
  DescDocument document(text);
  DescDocument block;
  for (const TextPair& entry : document.Blocks) {
    if (entry.First != PackTag) continue;
    block.SetText(entry.Second);
    Packs.emplace_back().Read(block);
  }
  if (Packs.empty()) DebugLog("LevelPacks: no level pack is defined; no level can be opened\n");
  SetLastLevelMarker();
}

void LevelPackList::SetLastLevelMarker() {
  bool hasLevel = !Packs.empty() && !Packs.back().Levels.empty();
  // A last pack ending in level 120 gives the marker 121, which no pack lists when the numbers
  // rise in map order.
  LastLevelMarker = {hasLevel ? Packs.back().Levels.back().Id + 1 : 1, 0};
}

void LevelPackList::SaveLevelPackProgress(DescWriter& writer) const {
  for (const LevelPack& pack : Packs) {
    DescWriter block;
    writer.BeginBlock(block, ProgressTag);
    pack.WriteProgress(block);
    writer.EndBlock(block);
  }
}

void LevelPackList::LoadLevelPackProgress(const DescDocument& settings) {
  DescDocument block;
  for (const TextPair& entry : settings.Blocks) {
    if (entry.First != ProgressTag) continue;
    block.SetText(entry.Second);
    std::string name;
    block.GetString("Name", name);
    if (LevelPack* pack = FindLevelPackByName(name)) pack->ReadProgress(block);
  }
  // Packs.front() below needs at least one pack.
  if (Packs.empty()) return;
  // A new player can always play level one.
  Packs.front().OpenFirstLevel();
  // A save whose last opened level was finished opens its successor.
  LevelId next;
  // The call is made for the opening it does; the value left in next is not used.
  UnlockNextLevel(LastOpenedLevel(), next);
}

LevelPack* LevelPackList::FindLevelPackByName(const std::string& name) {
  for (LevelPack& pack : Packs) {
    if (pack.Name == name) return &pack;
  }
  return nullptr;
}

const LevelPack* LevelPackList::FindLevelPack(int levelNumber) const {
  for (const LevelPack& pack : Packs) {
    if (pack.ContainsLevel({levelNumber, 0})) return &pack;
  }
  return nullptr;
}

LevelPack* LevelPackList::FindLevelPack(int levelNumber) {
  return const_cast<LevelPack*>(static_cast<const LevelPackList*>(this)->FindLevelPack(levelNumber));
}

void LevelPackList::UnlockNextLevel(const LevelId& level, LevelId& next) {
  LevelPack* pack = FindLevelPack(level.Id);
  // A replay of an earlier level unlocks nothing.
  if (!pack || !pack->IsLastCompletedLevel(level)) return;
  // Complete means every level is open, not finished. While one is still locked the step stays
  // inside this pack, and next is left alone.
  if (!pack->IsComplete()) {
    pack->OpenNextLevel(level);
    return;
  }
  // Relies on numbers running on across packs: finishing level 20 at the end of its pack looks up
  // 21 and opens the first level of the pack listing it. If 21 is in this same pack it is already
  // open, so nothing is left to do.
  LevelPack* following = FindLevelPack(level.Id + 1);
  if (!following) {
    next = LastLevelMarker;
  } else if (following != pack) {
    following->OpenFirstLevel();
    next = {following->FirstLevelId(), 0};
  }
}

LevelId LevelPackList::LastOpenedLevel() const {
  // Both loops run backwards, so the latest open level in map order is found even when an earlier
  // one is locked.
  for (auto pack = Packs.rbegin(); pack != Packs.rend(); ++pack) {
    for (auto level = pack->Levels.rbegin(); level != pack->Levels.rend(); ++level) {
      if (level->Progress > LevelEntry::Locked) return {level->Id, 0};
    }
  }
  return {};
}
