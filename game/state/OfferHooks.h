#pragma once

// What the level tells the offers, whose schedule counts attempts, wins and failures by level.
// The offers install an implementation; this base counts nothing, which is all there is without
// them.
class OfferHooks {
 public:
  virtual ~OfferHooks() = default;
  // A level starts, is left won, or is left without a win (level numbers as LevelId::Id).
  virtual void OnLevelAttempt(int /*level*/) {}
  virtual void OnLevelWon(int /*level*/) {}
  virtual void OnLevelNotWon(int /*level*/) {}
};
