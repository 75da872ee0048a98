#pragma once

#include <string>
#include <vector>

class Texture;

// What the game and its menus ask of the player registry: who plays, who of the friends does, how
// far each has come, and the requests to them. The registry installs an implementation; this base
// knows only the offline player and no friend, which is all there is without the registry.
class PlayerHooks {
 public:
  static constexpr const char* OfflinePlayerId = "OfflinePlayerId";

  virtual ~PlayerHooks() = default;
  // The id of the user player, or "OfflinePlayerId" when there is none.
  virtual std::string CurrentPlayerId() { return OfflinePlayerId; }
  // Whether the id is one of the friends who play (the user counts as one).
  virtual bool IsFriendWhoPlays(const std::string& /*playerId*/) { return false; }
  // The ids of the friends who play, the user among them, sorted.
  virtual std::vector<std::string> FriendsWhoPlay() { return {}; }
  // The file name of the furthest level a friend who plays has reached ("level007.lvl"); empty at
  // first and for anyone else.
  virtual std::string CurrentLevelOf(const std::string& /*playerId*/) { return {}; }
  // The picture of a friend who plays: their own once found, else the default avatar; null for
  // anyone else.
  virtual Texture* PictureOf(const std::string& /*playerId*/) { return nullptr; }
  // Raises the player's level to that one when it lies further.
  virtual void UpdatePlayerLevel(const std::string& /*playerId*/, const std::string& /*levelFileName*/) {}
  // Whether the user's level changed since the last call.
  virtual bool TakeUserLevelChanged() { return false; }
  // A request of the kind (RequestKind) to a friend who plays, when the kind's cooldown with them
  // is over and the network check passes.
  virtual void SendFriendRequest(const std::string& /*playerId*/, int /*requestKind*/) {}
};
