#pragma once

#include "game/state/PlayerHooks.h"

// Game state's questions about players, answered from PlayerRegistryInstance.
class PlayerRegistryHooks : public PlayerHooks {
 public:
  std::string CurrentPlayerId() override;
  bool IsFriendWhoPlays(const std::string& playerId) override;
};
