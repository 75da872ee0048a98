/*
 * Builds the entries of the booster information list, from the caller's ids or, when there are
 * none, from the current level, and then starts the list at its top again with no press or drag
 * pending.
 */
#include "meta/road/BoosterInfoControl.h"

#include <algorithm>
#include <iterator>

#include "game/GameServices.h"
#include "game/state/InGameAction.h"
#include "meta/road/BoosterInfoTexts.h"

void BoosterInfoControl::Fill(const std::vector<int>& boosters) {
  Entries.clear();
  if (boosters.empty()) {
    AddLevelEntries();
  } else {
    for (int id : boosters) AddInfo(id, true);
  }
  ScrollOffset = 0;
  ClampScroll();
  Pressed = Moved = false;
}

void BoosterInfoControl::AddInfo(int id, bool isBooster) {
  // Tested before AddEntry, so an id outside its table, such as -1, leaves no blank entry behind.
  if (!IsBoosterInfoId(id, isBooster)) return;
  BoosterInfoEntry& entry = AddEntry();
  entry.Id = id;
  entry.IsBooster = isBooster;
}

void BoosterInfoControl::AddLevelEntries() {
  for (int action = 0; action < InGameActionCount; ++action) {
    // The level reader never enables the gravity change, whatever a file says.
    if (action != ActionChangeGravity && CurrentLevel.InGameActions[action]) AddInfo(action, false);
  }
  for (int id : CurrentLevel.Session.Boosters) {
    if (std::find(std::begin(SelfEvidentBoosters), std::end(SelfEvidentBoosters), id) == std::end(SelfEvidentBoosters)) {
      AddInfo(id, true);
    }
  }
}
