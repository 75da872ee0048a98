#pragma once

#include "game/state/AdHooks.h"

// The game's ad pacing, served by GameAdHostInstance.
class GameAdHostHooks : public AdHooks {
 public:
  void CountLevelStart() override;
  void ShowInterstitial() override;
};
