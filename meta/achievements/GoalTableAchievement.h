#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "meta/achievements/Achievement.h"

// An achievement kind as a table of goals in list order, each with its id, its target, the count
// it measures and its state; a goal's test is count >= target. A kind that shows no goals in the
// list keeps its goals unlisted.
class GoalTableAchievement : public Achievement {
 public:
  // The id of a goal that the list never shows.
  static constexpr int UnlistedGoalId = -1;

  struct Goal {
    int Id = 0;
    std::int64_t Target = 0;
    std::function<std::int64_t()> Count;
    int State = GoalOpen;

    bool TestHolds() const { return Count() >= Target; }
  };

  void Evaluate() override;
  bool HasNew() const override;
  void ListProgress(std::vector<ProgressRecord>& records) const override;

  const std::vector<Goal>& Goals() const { return Table; }

 protected:
  enum class Listing { Listed, Unlisted };

  GoalTableAchievement(std::vector<Goal> goals, Listing listing);

  // An open goal goes to reached when the test holds.
  static void AdvanceWhen(Goal& goal, bool holds);
  static void Advance(Goal& goal) { AdvanceWhen(goal, goal.TestHolds()); }
  void AdvanceAll();
  // The goal at a position of the table.
  Goal& At(int position) { return Table[position]; }

 private:
  std::vector<Goal> Table;
  Listing Shown;
};
