/*
 * Shows the manager's progress records as a scrolling list and pays out the goals the player
 * claims. Fill takes copies of the records, so a claim has to update its own entry as well as call
 * the manager. Each update places the entries, derives a speed from the touch or slows it down,
 * and then moves the offset for the next placement.
 */
#include "meta/achievements/AchievementControl.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"

void AchievementControl::Fill() {
  std::vector<ProgressRecord> records;
  AchievementManagerInstance.CollectProgress(records);
  Entries.clear();
  for (const ProgressRecord& record : records) AddEntry().Progress = record;
  CompletedText = LocalizationInstance.GetText("ach_completed") + u" " + WidenString(std::to_string(CountCompleted())) +
                  u"/" + WidenString(std::to_string(Entries.size()));
  // While nothing is new, the entries keep the order in which the manager collected them.
  if (AchievementManagerInstance.HasNew()) SortClaimableFirst();
}

void AchievementControl::Update() {
  PlaceEntries();
  UpdateSpeed();
  // Must follow UpdateSpeed, which measures the distance from the previous update's touch.
  PreviousTouch = LastTouch;
  if (ScrollSpeed != 0) {
    ScrollOffset += ScrollSpeed;
    ClampScroll();
  }
}

int AchievementControl::FindFirstClaimable() {
  auto first = std::find_if(Entries.begin(), Entries.end(),
                            [](const AchievementEntry& entry) { return entry.IsClaimable(); });
  ClaimIndex = first == Entries.end() ? -1 : static_cast<int>(first - Entries.begin());
  return ClaimIndex;
}

void AchievementControl::Claim(int index) {
  // Stored before the index is checked, so ClaimIndex can hold an index outside the list.
  ClaimIndex = index;
  AchievementEntry* entry = GetItem(index);
  if (!entry) return;
  int id = entry->Progress.Id;
  AchievementManagerInstance.GiveReward(id);
  AchievementManagerInstance.LogRewardPoints(id);
  // The entry is a copy and would otherwise still look claimable until the next Fill.
  entry->Progress.State = GoalDone;
  entry->Unclaimed = false;
  RemoveJustAchievedAchievement(id);
}

AchievementEntry* AchievementControl::GetItem(int index) {
  if (index < 0 || index >= static_cast<int>(Entries.size())) return nullptr;
  return &Entries[index];
}

void AchievementControl::UpdateSpeed() {
  // Moving 8 pixels in a 16 ms frame gives 8 / 16 * 25 = 12.5 pixels per update at the default
  // factor.
  if (Pressed) {
    // The first update of a press has no earlier touch to measure from; a frame without time
    // gives no speed either.
    if (!Released && FrameDeltaMs > 0) ScrollSpeed = (LastTouch.y - PreviousTouch.y) / FrameDeltaMs * SpeedFactor;
    Released = false;
    return;
  }
  // Slows towards 0 without changing direction: with the default deceleration, -25 becomes -15,
  // then -5, then stops.
  if (ScrollSpeed != 0) ScrollSpeed = std::copysign(std::max(0.0f, std::fabs(ScrollSpeed) - Deceleration), ScrollSpeed);
  Released = true;
}

void AchievementControl::SortClaimableFirst() {
  // The sort must be stable to keep the list order among entries with equal keys.
  std::stable_sort(Entries.begin(), Entries.end(), [](const AchievementEntry& a, const AchievementEntry& b) {
    return a.SortKey() > b.SortKey();
  });
}

int AchievementControl::CountCompleted() const {
  return static_cast<int>(std::count_if(Entries.begin(), Entries.end(), [](const AchievementEntry& entry) {
    // Goes by the counts and not the state, so a goal that met its target but is still unpaid is
    // included.
    return entry.Progress.Current >= entry.Progress.Target;
  }));
}
