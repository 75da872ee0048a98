#pragma once

#include "game/field/MeterAnimation.h"

// What the field tells the in-level scene: the two bonus meters, the add-fireball button and the
// spending events for analytics. The scene installs an implementation; this base ignores them.
class FieldScene {
 public:
  virtual ~FieldScene() = default;

  virtual void SetWildcardMeter(const MeterAnimation& /*meter*/) {}
  virtual void SetFireballMeter(const MeterAnimation& /*meter*/) {}
  // Switches the add-fireball toggle off, unless keep names that action.
  virtual void ResetFireballButton(int /*keep*/) {}
  virtual void LogSpending(int /*eventCode*/, int /*value*/, int /*price*/) {}
};
