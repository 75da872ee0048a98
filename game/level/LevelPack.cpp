/*
 * Keeps one pack's levels with the player's progress on them, stores that progress as two parallel
 * integer lists, and answers questions about open levels and stars. Progress and tries belong to
 * levels by position in Levels, so Read has to fill the levels before ReadProgress runs. After
 * loading, the methods that change progress raise it through std::max, so a weaker result or a
 * repeated opening takes no stars away.
 */
#include "game/level/LevelPack.h"

#include <algorithm>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "game/level/LevelNames.h"

void LevelPack::Read(const DescDocument& block) {
  block.GetString("Name", Name);
  block.GetInt("Type", Type);
  std::vector<int> ids;
  block.GetIntList("Levels", ids);
  Levels.clear();
  for (int id : ids) Levels.push_back({id, LevelEntry::Locked, 0});
}

void LevelPack::ReadProgress(const DescDocument& block) {
  std::vector<int> progress, tries;
  block.GetIntList("ProgressMain", progress);
  block.GetIntList("TriesMain", tries);
  // A list of another length is fitted to the pack: with five levels and a saved 4,2,1 the entries
  // become 4,2,1,0,0. Without the resize the loop would index past the end of a short list.
  progress.resize(Levels.size(), LevelEntry::Locked);
  tries.resize(Levels.size(), 0);
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    Levels[i].Progress = progress[i];
    Levels[i].Tries = tries[i];
  }
}

void LevelPack::WriteProgress(DescWriter& writer) const {
  std::vector<int> progress, tries;
  for (const LevelEntry& level : Levels) {
    progress.push_back(level.Progress);
    tries.push_back(level.Tries);
  }
  writer.WriteString("Name", Name);
  writer.WriteIntList("ProgressMain", progress);
  writer.WriteIntList("TriesMain", tries);
}

const LevelEntry* LevelPack::Find(const LevelId& level) const {
  // An entry holds only an Id, so a position with a non-zero Sub matches none; the methods built
  // on Find then treat it as not in the pack.
  if (level.Sub != 0) return nullptr;
  auto entry = std::find_if(Levels.begin(), Levels.end(), [&](const LevelEntry& e) { return e.Id == level.Id; });
  return entry == Levels.end() ? nullptr : &*entry;
}

LevelEntry* LevelPack::Find(const LevelId& level) {
  // The cast only takes back the const added for the call, since this overload runs on a non-const
  // pack.
  return const_cast<LevelEntry*>(static_cast<const LevelPack*>(this)->Find(level));
}

bool LevelPack::IsLevelOpen(const LevelId& level) const {
  const LevelEntry* entry = Find(level);
  return entry && entry->Progress > LevelEntry::Locked;
}

int LevelPack::FirstLevelId() const { return Levels.empty() ? 0 : Levels.front().Id; }

std::string LevelPack::LevelName(const LevelId& level) const { return ContainsLevel(level) ? LevelStem(level) : ""; }

std::string LevelPack::LevelNameAt(int index) const {
  if (index < 0 || index >= static_cast<int>(Levels.size())) return "";
  return LevelName({Levels[index].Id, 0});
}

int LevelPack::TotalStars() const {
  int stars = 0;
  for (const LevelEntry& level : Levels) {
    // Progress is the stars plus Open, so 4 adds 3 stars and 1 adds none. A locked level is
    // skipped because 0 - 1 would take a star off the total.
    if (level.Progress > LevelEntry::Locked) stars += level.Progress - LevelEntry::Open;
  }
  return stars;
}

void LevelPack::CountStars(std::array<int, 3>& counts) const {
  for (const LevelEntry& level : Levels) {
    int stars = level.Progress - LevelEntry::Open;
    // Drops locked levels (-1) and open, unfinished ones (0), and keeps other values from indexing
    // outside the three counters.
    if (stars >= 1 && stars <= 3) ++counts[stars - 1];
  }
}

bool LevelPack::IsComplete() const {
  return std::all_of(Levels.begin(), Levels.end(), [](const LevelEntry& e) { return e.Progress > LevelEntry::Locked; });
}

void LevelPack::RecordStars(const LevelId& level, int stars) {
  // One star on a level already at 4 leaves it at 4, as 1 + 1 is less; zero stars still leave the
  // level open.
  if (LevelEntry* entry = Find(level)) entry->Progress = std::max(entry->Progress, stars + LevelEntry::Open);
}

void LevelPack::OpenFirstLevel() {
  if (!Levels.empty()) Levels.front().Progress = std::max(Levels.front().Progress, static_cast<int>(LevelEntry::Open));
}

void LevelPack::OpenNextLevel(const LevelId& level) {
  const LevelEntry* entry = Find(level);
  // Find returns a pointer into Levels, so comparing addresses recognises the last entry, and the
  // pointer difference below is the entry's index.
  if (!entry || entry == &Levels.back()) return;
  LevelEntry& next = Levels[entry - Levels.data() + 1];
  next.Progress = std::max(next.Progress, static_cast<int>(LevelEntry::Open));
}

bool LevelPack::IsLastCompletedLevel(const LevelId& level) const {
  if (level.Sub != 0) return false;
  // With progress 4,2,1,0 this stops at the second level: one that is merely open does not count
  // as finished.
  auto last = std::find_if(Levels.rbegin(), Levels.rend(), [](const LevelEntry& e) { return e.Progress >= LevelEntry::OneStar; });
  return last != Levels.rend() && last->Id == level.Id;
}

int LevelPack::GetTries(const LevelId& level) const {
  const LevelEntry* entry = Find(level);
  return entry ? entry->Tries : 0;
}
