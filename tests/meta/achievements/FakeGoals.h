#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "meta/MetaServices.h"
#include "meta/achievements/Achievement.h"

// An achievement kind whose goals are what the test says: goal n at Records[n], 0 of 10 done,
// in the state given. Evaluations are counted and change nothing.
class FakeGoals : public Achievement {
 public:
  static constexpr int Target = 10;

  explicit FakeGoals(const std::vector<int>& states) {
    for (int id = 0; id < static_cast<int>(states.size()); ++id) Records.push_back({id, 0, Target, states[id]});
  }

  void Evaluate() override { ++Evaluations; }
  bool HasNew() const override {
    return std::any_of(Records.begin(), Records.end(),
                       [](const ProgressRecord& record) { return record.State == GoalReached; });
  }
  void ListProgress(std::vector<ProgressRecord>& records) const override {
    records.insert(records.end(), Records.begin(), Records.end());
  }

  std::vector<ProgressRecord> Records;
  int Evaluations = 0;
};

// The achievement manager with that one kind in place of any others.
inline FakeGoals& InstallFakeGoals(const std::vector<int>& states) {
  auto goals = std::make_unique<FakeGoals>(states);
  FakeGoals& installed = *goals;
  AchievementManagerInstance.Achievements.clear();
  AchievementManagerInstance.Achievements.push_back(std::move(goals));
  return installed;
}
