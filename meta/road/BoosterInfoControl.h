#pragma once

#include <vector>

#include "meta/shared/ScrollingList.h"

// One entry of the booster information: a booster (0..16) or an in-game action (0..5), placed on
// screen by the list.
struct BoosterInfoEntry {
  int Id = 0;
  bool IsBooster = true;
  // Top-left on screen, set every update; the size of the entry template.
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
};

// The list of the booster information, dragged without inertia.
class BoosterInfoControl : public ScrollingList<BoosterInfoEntry> {
 public:
  // Boosters whose effect is plain on the field when the level starts; the level's own list
  // leaves them out.
  static constexpr int SelfEvidentBoosters[] = {1, 2, 3, 9, 15};

  using ScrollingList::ScrollingList;

  // One booster entry per id of a non-empty list, in order. An empty list explains the current
  // level: each in-game action it enables (never the gravity change), then each booster it was
  // entered with, but the self-evident ones. Ids outside their tables are left out. Back at the
  // top.
  void Fill(const std::vector<int>& boosters);

 private:
  void AddInfo(int id, bool isBooster);
  void AddLevelEntries();
};
