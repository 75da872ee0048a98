/*
 * Derives how an entry is shown and sorted from its copied state, the waiting ids in the settings
 * and its own claimed flag.
 */
#include "meta/achievements/AchievementEntry.h"

#include <algorithm>

#include "game/GameServices.h"
#include "meta/achievements/Achievement.h"

namespace {
constexpr int ClaimableKey = 2;
constexpr int SettledKey = 1;
constexpr int OpenKey = 0;
}  // namespace

bool AchievementEntry::IsClaimable() const {
  const std::vector<int>& waiting = Settings.JustAchievedAchievements;
  return Progress.State == GoalReached || std::find(waiting.begin(), waiting.end(), Progress.Id) != waiting.end();
}

int AchievementEntry::SortKey() const {
  // Tested first, because a reached goal would also pass the check below and sort as settled.
  if (IsClaimable()) return ClaimableKey;
  return Progress.State != GoalOpen ? SettledKey : OpenKey;
}

// The cleared flag wins over everything else, even if the id is still waiting.
bool AchievementEntry::IsDone() const { return !Unclaimed || (!IsClaimable() && Progress.State != GoalOpen); }
