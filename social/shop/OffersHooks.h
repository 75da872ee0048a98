#pragma once

#include "game/state/OfferHooks.h"

// The level's attempts, wins and failures, told to OffersInstance.
class OffersHooks : public OfferHooks {
 public:
  void OnLevelAttempt(int level) override;
  void OnLevelWon(int level) override;
  void OnLevelNotWon(int level) override;
};
