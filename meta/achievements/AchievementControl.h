#pragma once

#include <string>

#include "meta/achievements/AchievementEntry.h"
#include "meta/shared/ScrollingList.h"

// The achievement list: every listed goal as an entry, dragged with inertia after the release.
class AchievementControl : public ScrollingList<AchievementEntry> {
 public:
  static constexpr float DefaultSpeedFactor = 25;
  static constexpr float DefaultDeceleration = 10;

  using ScrollingList::ScrollingList;

  // Rebuilds the entries from the achievement manager, in list order, and the completed count;
  // only while some goal is reached and not paid, claimable entries first, then settled ones,
  // then open ones, each group in list order.
  void Fill();

  // Places the entries, then moves the list by its speed.
  void Update() override;

  // The first claimable entry in the shown order, also kept as ClaimIndex; -1 when none.
  int FindFirstClaimable();
  // Pays the entry's reward and marks it done; nothing for an index outside the list.
  void Claim(int index);
  // Null outside the list.
  AchievementEntry* GetItem(int index);

  // "ach_completed", the goals at or above their target, "/", the number of entries.
  std::u16string CompletedText;
  int ClaimIndex = -1;
  float SpeedFactor = DefaultSpeedFactor;
  // Pixels per update the speed loses once the touch is released.
  float Deceleration = DefaultDeceleration;
  Point PreviousTouch;
  // Pixels per update added to the offset while not 0.
  float ScrollSpeed = 0;
  bool Released = true;

 private:
  void UpdateSpeed();
  void SortClaimableFirst();
  int CountCompleted() const;
};
