#pragma once

#include <memory>
#include <string>

#include "engine/text/StringUtilities.h"
#include "social/SocialServices.h"

// A friend who plays, with a score, named after the id.
inline Player* AddPlayingFriend(const std::string& id, int score = 0) {
  auto player = std::make_unique<Player>();
  player->Id = id;
  player->FirstName = WidenString(id);
  player->Score = score;
  return PlayerRegistryInstance.AddPlayer(std::move(player), true);
}

// A friend on the network who does not play yet.
inline Player* AddNotPlayingFriend(const std::string& id) {
  auto player = std::make_unique<Player>();
  player->Id = id;
  return PlayerRegistryInstance.AddPlayer(std::move(player), false);
}
