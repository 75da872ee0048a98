/*
 * Keeps the achievement entries, their scroll position and the claiming of rewards. Fill copies
 * the progress records from the achievement manager into Entries; touches move ScrollOffset, and
 * Update places the entries from it and carries the scrolling on with ScrollSpeed. Changes to the
 * offset go through ClampScroll, which also refreshes ScrollFraction. Claim pays through the
 * manager and then marks the shown entry itself, since that holds its own copy of the record.
 */
#include "meta/AchievementControl.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "meta/ScrollPosition.h"

AchievementControl::AchievementControl(const Rect& clipRect, const Rect& mountRect)
    : ClipRect(clipRect), MountRect(mountRect) {}

void AchievementControl::Fill() {
  std::vector<ProgressRecord> records;
  AchievementManagerInstance.CollectProgress(records);
  Entries.clear();
  for (const ProgressRecord& record : records) {
    // The position stays 0, 0 until the next Update places the entry.
    Entries.push_back({record, 0, 0, MountRect.Width(), MountRect.Height(), true});
  }
  // CountCompleted and the total both read Entries, so the text can only be built once the list is
  // filled.
  CompletedText = LocalizationInstance.GetText("ach_completed") + u" " + WidenString(std::to_string(CountCompleted())) +
                  u"/" + WidenString(std::to_string(Entries.size()));
  if (AchievementManagerInstance.HasNew()) SortClaimableFirst();
}

void AchievementControl::SetRects(const Rect& clipRect, const Rect& mountRect) {
  ClipRect = clipRect;
  MountRect = mountRect;
  for (AchievementEntry& entry : Entries) {
    entry.Width = MountRect.Width();
    entry.Height = MountRect.Height();
  }
  ScrollOffset = 0;
  ClampScroll();
}

void AchievementControl::Update() {
  // Placing comes first, so a scroll step added below shows in the entries' positions from the
  // next update on.
  PlaceEntries();
  UpdateSpeed();
  // Must follow UpdateSpeed, which measures the drag from the touch of the update before.
  PreviousTouch = LastTouch;
  if (ScrollSpeed != 0) {
    ScrollOffset += ScrollSpeed;
    ClampScroll();
  }
}

bool AchievementControl::TouchDown(float x, float y) {
  LastTouch = {x, y};
  Pressed = IsInside(ClipRect, LastTouch);
  Moved = false;
  return false;
}

bool AchievementControl::TouchMove(float x, float y) {
  // A move to the same point is ignored, so Moved stays false while the finger rests.
  if (!Pressed || (x == LastTouch.x && y == LastTouch.y)) return false;
  ScrollOffset += y - LastTouch.y;
  ClampScroll();
  LastTouch = {x, y};
  Moved = true;
  return false;
}

// ScrollSpeed is left as it is, so that the following updates let the list glide to a stop.
bool AchievementControl::TouchUp(float, float) {
  Pressed = false;
  Moved = false;
  return false;
}

void AchievementControl::ClampScroll() {
  // The :: picks the free function; the member of the same name would hide it.
  ScrollPosition position = ::ClampScroll(ScrollOffset, ClipRect.Height(), EntriesHeight());
  ScrollOffset = position.Offset;
  ScrollFraction = position.Fraction;
}

int AchievementControl::FindFirstClaimable() {
  auto first = std::find_if(Entries.begin(), Entries.end(),
                            [](const AchievementEntry& entry) { return entry.IsClaimable(); });
  ClaimIndex = first == Entries.end() ? -1 : static_cast<int>(first - Entries.begin());
  return ClaimIndex;
}

void AchievementControl::Claim(int index) {
  // Kept even when the index is outside the list and nothing is paid.
  ClaimIndex = index;
  AchievementEntry* entry = GetItem(index);
  if (!entry) return;
  int id = entry->Progress.Id;
  AchievementManagerInstance.GiveReward(id);
  AchievementManagerInstance.LogRewardPoints(id);
  entry->Progress.State = GoalDone;
  entry->Unclaimed = false;
  RemoveJustAchievedAchievement(id);
}

AchievementEntry* AchievementControl::GetItem(int index) {
  if (index < 0 || index >= static_cast<int>(Entries.size())) return nullptr;
  return &Entries[index];
}

float AchievementControl::EntriesHeight() const { return MountRect.Height() * static_cast<float>(Entries.size()); }

void AchievementControl::PlaceEntries() {
  // With a clip top of 100, an offset of -30 and a template height of 80, the entries start at 70,
  // 150, 230 and so on.
  float y = ClipRect.top + ScrollOffset;
  for (AchievementEntry& entry : Entries) {
    entry.X = ClipRect.left;
    entry.Y = y;
    y += MountRect.Height();
  }
}

void AchievementControl::UpdateSpeed() {
  if (Pressed) {
    // The first update of a press has no earlier touch to measure from; a frame without time
    // gives no speed either.
    if (!Released && FrameDeltaMs > 0) ScrollSpeed = (LastTouch.y - PreviousTouch.y) / FrameDeltaMs * SpeedFactor;
    Released = false;
    return;
  }
  // The loss comes off the size and the sign is put back, so both directions slow alike: -25 goes
  // to -15, -5 and then 0, without swinging past it.
  if (ScrollSpeed != 0) ScrollSpeed = std::copysign(std::max(0.0f, std::fabs(ScrollSpeed) - Deceleration), ScrollSpeed);
  Released = true;
}

void AchievementControl::SortClaimableFirst() {
  // The sort has to be stable, as entries with equal keys must stay in list order.
  std::stable_sort(Entries.begin(), Entries.end(), [](const AchievementEntry& a, const AchievementEntry& b) {
    return a.SortKey() > b.SortKey();
  });
}

// Goes by progress and not by State, so claiming a reward does not change the count.
int AchievementControl::CountCompleted() const {
  return static_cast<int>(std::count_if(Entries.begin(), Entries.end(), [](const AchievementEntry& entry) {
    return entry.Progress.Current >= entry.Progress.Target;
  }));
}
