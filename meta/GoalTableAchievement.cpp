/*
 * Holds a table of goals and moves each one between open, reached and done. Events advance open
 * goals to reached, while an evaluation recomputes every state from the counters. Listing copies
 * the table into records, unless the kind is unlisted.
 */
#include "meta/GoalTableAchievement.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Counts are 64-bit; the list's records hold ints.
int ClampedToInt(std::int64_t value) {
  // A count of 3,000,000,000 is listed as 2,147,483,647 instead of wrapping to a negative number.
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

GoalTableAchievement::GoalTableAchievement(std::vector<Goal> goals, Listing listing)
    : Table(std::move(goals)), Shown(listing) {}

void GoalTableAchievement::Evaluate() {
  // This also overwrites reached, so a reward still due must be paid before evaluating.
  for (Goal& goal : Table) goal.State = goal.TestHolds() ? GoalDone : GoalOpen;
}

bool GoalTableAchievement::HasNew() const {
  return std::any_of(Table.begin(), Table.end(), [](const Goal& goal) { return goal.State == GoalReached; });
}

void GoalTableAchievement::ListProgress(std::vector<ProgressRecord>& records) const {
  if (Shown == Listing::Unlisted) return;
  for (const Goal& goal : Table) {
    records.push_back({goal.Id, ClampedToInt(goal.Count()), ClampedToInt(goal.Target), goal.State});
  }
}

void GoalTableAchievement::AdvanceWhen(Goal& goal, bool holds) {
  // Only open goals move, so a repeated event never makes a done goal payable again.
  if (goal.State == GoalOpen && holds) goal.State = GoalReached;
}

void GoalTableAchievement::AdvanceAll() {
  for (Goal& goal : Table) Advance(goal);
}
