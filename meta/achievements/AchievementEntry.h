#pragma once

#include "meta/achievements/ProgressRecord.h"

// One goal of the achievement list: a copy of its record, placed on screen by the list.
struct AchievementEntry {
  // Copied when the list is filled; a claim changes the copy's state only.
  ProgressRecord Progress;
  // Top-left on screen, set every update; the size of the entry template.
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  // Cleared once the entry was claimed.
  bool Unclaimed = true;

  // Reached and not yet paid: its state says so, or its id waits in JustAchievedAchievements.
  bool IsClaimable() const;
  // 2 claimable, 1 done or reached, 0 open: the order the list shows once something is new.
  int SortKey() const;
  // Shows the done mark rather than the reward.
  bool IsDone() const;
};
