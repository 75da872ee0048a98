#pragma once

#include <memory>

#include "social/players/Player.h"
#include "social/services/SocialUser.h"

// A new player record of a social network's user: the id and the names.
inline std::unique_ptr<Player> PlayerFromSocialUser(const SocialUser& user) {
  auto player = std::make_unique<Player>();
  player->Id = user.Id;
  player->FirstName = user.FirstName;
  player->LastName = user.LastName;
  return player;
}
