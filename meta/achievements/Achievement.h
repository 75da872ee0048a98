#pragma once

#include <vector>

#include "meta/achievements/ProgressRecord.h"

// A goal's state: not reached yet; reached and not paid; done.
enum GoalState : int { GoalOpen = 0, GoalReached = 1, GoalDone = 2 };

// One kind of achievement: a group of goals measured on the same counters. Events move an open
// goal whose test holds to reached; an evaluation sets every goal to done or open from the
// counters, whatever it was. The operations keep this order.
class Achievement {
 public:
  virtual void Evaluate() = 0;
  // At a level's end: the goals tested only then.
  virtual void OnProgress() {}
  virtual bool HasNew() const = 0;
  // Appends one record per goal the list shows.
  virtual void ListProgress(std::vector<ProgressRecord>& /*records*/) const {}
  // A chain of that length (0..16) was recorded.
  virtual void OnChain(int /*length*/) {}
  virtual void OnBonusesInChain() {}
  virtual void OnScore() {}
  virtual void OnObstacles() {}
  virtual void OnSocialConnected() {}
  virtual void OnFriendsOutscored() {}
  virtual void OnRequestSent() {}
  virtual void OnRequestAccepted() {}
  // By resource kind.
  virtual void OnResourceAdded(int /*kind*/) {}
  virtual void OnResourceSpent(int /*kind*/) {}
  virtual ~Achievement() = default;
};
