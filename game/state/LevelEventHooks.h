#pragma once

// What a level's start and end tell the offers, the ad pacing and the local notifications. The
// social library installs an implementation; this base tells no one, which is all there is until
// those are in. Levels are given by their number.
class LevelEventHooks {
 public:
  virtual ~LevelEventHooks() = default;
  // Level start: the "energyfull" notification for when the energy is full again.
  virtual void ScheduleEnergyFullNotification() {}
  // Level start: one level start less before the next interstitial may show.
  virtual void CountLevelStartForInterstitials() {}
  // Offers::OnLevelAttempt at a level start; Offers::OnLevelWon or Offers::OnLevelNotWon when it
  // is left, won having run its course or not.
  virtual void OnLevelAttempt(int /*level*/) {}
  virtual void OnLevelWon(int /*level*/) {}
  virtual void OnLevelNotWon(int /*level*/) {}
};
