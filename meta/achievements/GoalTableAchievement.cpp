/*
 * Moves goals between open, reached and done by comparing a live count with a target. Derived
 * kinds hand in the table and call the advance helpers, while the list and the "new" mark only
 * read the resulting states.
 */
#include "meta/achievements/GoalTableAchievement.h"

#include <algorithm>
#include <utility>

#include "game/state/SaturatedInt.h"

GoalTableAchievement::GoalTableAchievement(std::vector<Goal> goals, Listing listing)
    : Table(std::move(goals)), Shown(listing) {}

void GoalTableAchievement::Evaluate() {
  // States are set afresh, so a reached goal becomes done and stops counting as new.
  for (Goal& goal : Table) goal.State = goal.TestHolds() ? GoalDone : GoalOpen;
}

bool GoalTableAchievement::HasNew() const {
  return std::any_of(Table.begin(), Table.end(), [](const Goal& goal) { return goal.State == GoalReached; });
}

void GoalTableAchievement::ListProgress(std::vector<ProgressRecord>& records) const {
  if (Shown == Listing::Unlisted) return;
  for (const Goal& goal : Table) {
    // Counts are 64-bit; the list's records hold ints.
    records.push_back({goal.Id, SaturatedInt(goal.Count()), SaturatedInt(goal.Target), goal.State});
  }
}

void GoalTableAchievement::AdvanceWhen(Goal& goal, bool holds) {
  // A goal that is already reached or done stays as it is, even when its count later falls.
  if (goal.State == GoalOpen && holds) goal.State = GoalReached;
}

void GoalTableAchievement::AdvanceAll() {
  for (Goal& goal : Table) Advance(goal);
}
