/*
 * Builds and scrolls a vertical list of entries that all have the template's height. Filling the
 * list or changing its rectangles puts the offset back to 0, and dragging changes it. Each of
 * these then goes through the clamp, which also refreshes the scroll fraction. Update turns the
 * offset into screen positions, so a drag shows in the entries only at the next update.
 */
#include "meta/BoosterInfoControl.h"

#include <algorithm>
#include <iterator>

#include "game/GameServices.h"
#include "game/state/InGameAction.h"
#include "meta/BoosterInfoTexts.h"
#include "meta/ScrollPosition.h"

BoosterInfoControl::BoosterInfoControl(const Rect& clipRect, const Rect& mountRect)
    : ClipRect(clipRect), MountRect(mountRect) {}

void BoosterInfoControl::Fill(const std::vector<int>& boosters) {
  Entries.clear();
  // Only an empty argument falls back to the level's entries. A non-empty list whose ids are all
  // unknown leaves the list empty.
  if (boosters.empty()) {
    AddLevelEntries();
  } else {
    for (int id : boosters) AddEntry(id, true);
  }
  ScrollOffset = 0;
  // Needed even at offset 0, because the fraction must be worked out again for the new number of
  // entries.
  ClampScroll();
  Pressed = Moved = false;
}

void BoosterInfoControl::SetRects(const Rect& clipRect, const Rect& mountRect) {
  ClipRect = clipRect;
  MountRect = mountRect;
  // Entries copy the template size when they are added and Update sets only their positions, so
  // the sizes must be renewed here.
  for (BoosterInfoEntry& entry : Entries) {
    entry.Width = MountRect.Width();
    entry.Height = MountRect.Height();
  }
  ScrollOffset = 0;
  ClampScroll();
}

void BoosterInfoControl::Update() {
  // With a clip top of 100, an offset of -30 and a template height of 80, the entries land at y
  // 70, 150 and 230.
  float y = ClipRect.top + ScrollOffset;
  for (BoosterInfoEntry& entry : Entries) {
    entry.X = ClipRect.left;
    entry.Y = y;
    y += MountRect.Height();
  }
}

bool BoosterInfoControl::TouchDown(float x, float y) {
  LastTouch = {x, y};
  Pressed = IsInside(ClipRect, LastTouch);
  Moved = false;
  return false;
}

bool BoosterInfoControl::TouchMove(float x, float y) {
  // A move event at the same point does not count as a drag, so Moved stays false for a finger
  // held still.
  if (!Pressed || (x == LastTouch.x && y == LastTouch.y)) return false;
  ScrollOffset += y - LastTouch.y;
  ClampScroll();
  LastTouch = {x, y};
  Moved = true;
  return false;
}

bool BoosterInfoControl::TouchUp(float, float) {
  Pressed = Moved = false;
  return false;
}

void BoosterInfoControl::ClampScroll() {
  // The leading :: picks the free function; the plain name would find this member, which takes no
  // arguments.
  ScrollPosition position = ::ClampScroll(ScrollOffset, ClipRect.Height(), EntriesHeight());
  ScrollOffset = position.Offset;
  ScrollFraction = position.Fraction;
}

float BoosterInfoControl::EntriesHeight() const { return MountRect.Height() * static_cast<float>(Entries.size()); }

void BoosterInfoControl::AddEntry(int id, bool isBooster) {
  if (!IsBoosterInfoId(id, isBooster)) return;
  Entries.push_back({id, isBooster, 0, 0, MountRect.Width(), MountRect.Height()});
}

void BoosterInfoControl::AddLevelEntries() {
  for (int action = 0; action < InGameActionCount; ++action) {
    // The level reader never enables the gravity change, whatever a file says.
    if (action != ActionChangeGravity && CurrentLevel.InGameActions[action]) AddEntry(action, false);
  }
  for (int id : CurrentLevel.Session.Boosters) {
    if (std::find(std::begin(SelfEvidentBoosters), std::end(SelfEvidentBoosters), id) == std::end(SelfEvidentBoosters)) {
      AddEntry(id, true);
    }
  }
}
