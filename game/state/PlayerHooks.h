#pragma once

#include <string>

// What game state asks of the player registry: who plays and who of the friends does. The
// registry installs an implementation; this base knows only the offline player and no friend,
// which is all there is until the registry is in.
class PlayerHooks {
 public:
  static constexpr const char* OfflinePlayerId = "OfflinePlayerId";

  virtual ~PlayerHooks() = default;
  // The id of the user player, or "OfflinePlayerId" when there is none.
  virtual std::string CurrentPlayerId() { return OfflinePlayerId; }
  // Whether the id is one of the friends who play (the user counts as one).
  virtual bool IsFriendWhoPlays(const std::string& /*playerId*/) { return false; }
};
