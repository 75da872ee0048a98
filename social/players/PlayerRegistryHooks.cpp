#include "social/players/PlayerRegistryHooks.h"

#include "social/SocialServices.h"

std::string PlayerRegistryHooks::CurrentPlayerId() { return PlayerRegistryInstance.UserId(); }

bool PlayerRegistryHooks::IsFriendWhoPlays(const std::string& playerId) {
  return PlayerRegistryInstance.FindFriend(playerId) != nullptr;
}
