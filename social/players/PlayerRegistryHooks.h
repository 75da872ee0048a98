/*
 * Lets code that knows only PlayerHooks read and change the player registry. The class adds no
 * state of its own, so each answer reflects the registry at the moment of the call.
 */
#pragma once

#include "game/state/PlayerHooks.h"

// The game's questions about players, answered from PlayerRegistryInstance.
class PlayerRegistryHooks : public PlayerHooks {
 public:
  std::string CurrentPlayerId() override;
  bool IsFriendWhoPlays(const std::string& playerId) override;
  std::vector<std::string> FriendsWhoPlay() override;
  std::string CurrentLevelOf(const std::string& playerId) override;
  Texture* PictureOf(const std::string& playerId) override;
  void UpdatePlayerLevel(const std::string& playerId, const std::string& levelFileName) override;
  bool TakeUserLevelChanged() override;
  void SendFriendRequest(const std::string& playerId, int requestKind) override;
};
