#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/GUIElement.h"
#include "meta/AchievementEntry.h"

// The achievement list: every listed goal as an entry the size of the template, stacked from the
// top of the clip window and scrolled by dragging, with inertia after the release. The scene
// draws the entries; this element only places them. Positions are screen pixels.
class AchievementControl : public GUIElement {
 public:
  static constexpr float DefaultSpeedFactor = 25;
  static constexpr float DefaultDeceleration = 10;

  AchievementControl(const Rect& clipRect, const Rect& mountRect);

  // Rebuilds the entries from the achievement manager, in list order, and the completed count;
  // only while some goal is reached and not paid, claimable entries first, then settled ones,
  // then open ones, each group in list order.
  void Fill();
  // After a re-layout: the new rectangles, every entry the new template size, back at the top.
  void SetRects(const Rect& clipRect, const Rect& mountRect);

  void Update() override;
  // A press inside the clip window starts a drag; the touch goes on to the elements below.
  bool TouchDown(float x, float y) override;
  bool TouchMove(float x, float y) override;
  bool TouchUp(float x, float y) override;

  void ClampScroll();
  // The first claimable entry in the shown order, also kept as ClaimIndex; -1 when none.
  int FindFirstClaimable();
  // Pays the entry's reward and marks it done; nothing for an index outside the list.
  void Claim(int index);
  // Null outside the list.
  AchievementEntry* GetItem(int index);
  // The height of all entries stacked.
  float EntriesHeight() const;

  Rect ClipRect;
  Rect MountRect;
  bool Pressed = false;
  Point LastTouch;
  bool Moved = false;
  float ScrollOffset = 0;
  float ScrollFraction = 0;
  // "ach_completed", the goals at or above their target, "/", the number of entries.
  std::u16string CompletedText;
  int ClaimIndex = -1;
  std::vector<AchievementEntry> Entries;
  float SpeedFactor = DefaultSpeedFactor;
  // Pixels per update the speed loses once the touch is released.
  float Deceleration = DefaultDeceleration;
  Point PreviousTouch;
  // Pixels per update added to the offset while not 0.
  float ScrollSpeed = 0;
  bool Released = true;

 private:
  void PlaceEntries();
  void UpdateSpeed();
  void SortClaimableFirst();
  int CountCompleted() const;
};
