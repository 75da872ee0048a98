#pragma once

#include <string>
#include <vector>

#include "social/players/GameRequestTimer.h"

class Texture;

// The user or one of the user's social-network friends.
class Player {
 public:
  static constexpr const char* OfflinePlayerId = "OfflinePlayerId";

  // Takes the level when it lies further than the current one (by level number); true then.
  bool RaiseCurrentLevel(const std::string& levelFileName);
  // Stamps the timer of the kind with the game clock's time, making it when there is none.
  void RestartRequestTimer(int kind);
  // Null when the player has none of the kind.
  GameRequestTimer* FindRequestTimer(int kind);
  const GameRequestTimer* FindRequestTimer(int kind) const;

  // The network's user id ("vk" and the number for VKontakte), or OfflinePlayerId.
  std::string Id;
  std::u16string FirstName;
  std::u16string LastName;
  bool IsUser = false;
  // As the social network reports it.
  int Score = 0;
  // The file name of the furthest level reached ("level007.lvl"); empty at first.
  std::string CurrentLevel;
  // The picture, not owned; null until looked up.
  Texture* Avatar = nullptr;
  // At most one per request kind.
  std::vector<GameRequestTimer> RequestTimers;
};

// Ids are letters, digits and "_": what the networks' ids and OfflinePlayerId are made of, and
// what a save line and a file name can hold as it stands.
bool IsValidPlayerId(const std::string& id);
// The per-user file that holds a player's picture: a prefix no data picture uses, the id, ".jpg".
std::string AvatarFileName(const std::string& playerId);
