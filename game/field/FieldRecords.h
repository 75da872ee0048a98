#pragma once

#include <array>

#include "game/level/BonusKind.h"

// What the field books for the statistics: chains and paid in-game actions. The statistics install
// an implementation; this base books nothing.
class FieldRecords {
 public:
  virtual ~FieldRecords() = default;

  // A removed chain: its chain cells and, by bonus slot, the bonuses (1..8) and wildcards (9) in it.
  virtual void RecordChain(int /*length*/, const std::array<int, BonusSlotCount>& /*bonusCounts*/) {}
  // One use of an in-game action paid with gold.
  virtual void CountPaidAction(int /*action*/) {}
};
