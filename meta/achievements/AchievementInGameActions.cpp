/*
 * Builds its goal table from two target arrays indexed by action instead of writing out each row.
 * The goal id is a base plus the action number, so the gaps in the ids come from the zero targets.
 * All goals are tested when a level's progress is reported.
 */
#include "meta/achievements/AchievementInGameActions.h"

#include <array>

#include "meta/MetaServices.h"

namespace {

constexpr int FirstTotalGoal = 26;
constexpr int FirstPerLevelGoal = 32;
// By action; 0: no goal.
constexpr std::array<int, InGameActionCount> TotalTargets = {100, 0, 10, 5, 50, 75};
// Action 3 has a target in all but none here, so id 35 is not used.
constexpr std::array<int, InGameActionCount> PerLevelTargets = {5, 0, 3, 0, 5, 3};

// By action, the goal in all before the goal within one level.
std::vector<GoalTableAchievement::Goal> ActionGoals() {
  std::vector<GoalTableAchievement::Goal> goals;
  for (int action = 0; action < InGameActionCount; ++action) {
    // Action 2 yields goal 28 with target 10 and goal 34 with target 3.
    if (TotalTargets[action] > 0) {
      // The action is captured by value because the function outlives this loop.
      goals.push_back({FirstTotalGoal + action, TotalTargets[action],
                       [action] { return std::int64_t{StatisticsInstance.InGameActions[action]}; }});
    }
    if (PerLevelTargets[action] > 0) {
      goals.push_back({FirstPerLevelGoal + action, PerLevelTargets[action],
                       [action] { return std::int64_t{StatisticsInstance.InGameActionsPerLevel[action]}; }});
    }
  }
  return goals;
}

}  // namespace

AchievementInGameActions::AchievementInGameActions() : GoalTableAchievement(ActionGoals(), Listing::Listed) {}

void AchievementInGameActions::OnProgress() { AdvanceAll(); }
