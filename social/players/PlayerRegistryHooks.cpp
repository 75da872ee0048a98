/*
 * Answers the game's player questions by looking up ids in PlayerRegistryInstance and forwarding
 * changes to it. The lookups search Friends only, so a friend who does not play is treated like an
 * unknown id and gets an empty or null answer. Sending a request is the one action with rules of
 * its own: cooldown first, then network, then the sending and its analytics event.
 */
#include "social/players/PlayerRegistryHooks.h"

#include "game/GameServices.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"
#include "social/SocialServices.h"
#include "social/players/PlayerPicture.h"
#include "social/requests/GameRequestSending.h"
#include "social/services/NetworkCheck.h"

namespace {

constexpr int FriendRequestSentEvent = 34;

}  // namespace

std::string PlayerRegistryHooks::CurrentPlayerId() { return PlayerRegistryInstance.UserId(); }

// Also true for the user's own id, because the user's record is kept in Friends.
bool PlayerRegistryHooks::IsFriendWhoPlays(const std::string& playerId) {
  return PlayerRegistryInstance.FindFriend(playerId) != nullptr;
}

// In id order and with the user included.
std::vector<std::string> PlayerRegistryHooks::FriendsWhoPlay() {
  std::vector<std::string> ids;
  for (const std::unique_ptr<Player>& friendPlayer : PlayerRegistryInstance.Friends) ids.push_back(friendPlayer->Id);
  return ids;
}

std::string PlayerRegistryHooks::CurrentLevelOf(const std::string& playerId) {
  const Player* friendPlayer = PlayerRegistryInstance.FindFriend(playerId);
  return friendPlayer ? friendPlayer->CurrentLevel : std::string();
}

Texture* PlayerRegistryHooks::PictureOf(const std::string& playerId) {
  Player* friendPlayer = PlayerRegistryInstance.FindFriend(playerId);
  return friendPlayer ? PlayerPicture(*friendPlayer) : nullptr;
}

void PlayerRegistryHooks::UpdatePlayerLevel(const std::string& playerId, const std::string& levelFileName) {
  PlayerRegistryInstance.UpdatePlayerLevel(playerId, levelFileName);
}

// Reading clears the flag, so one update is reported to one caller only.
bool PlayerRegistryHooks::TakeUserLevelChanged() {
  bool changed = PlayerRegistryInstance.UserLevelChanged;
  PlayerRegistryInstance.UserLevelChanged = false;
  return changed;
}

void PlayerRegistryHooks::SendFriendRequest(const std::string& playerId, int requestKind) {
  Player* friendPlayer = PlayerRegistryInstance.FindFriend(playerId);
  if (!friendPlayer) return;
  bool energyFull = GetResource(EnergyResource) >= GameplaySettings.EnergyMaxValue;
  int cooldown = GameplaySettings.RequestCooldownSeconds(requestKind, energyFull);
  GameRequestTimer* timer = friendPlayer->FindRequestTimer(requestKind);
  // A kind without a timer has no cooldown to wait for and goes straight on.
  if (timer && !timer->HasElapsed(cooldown)) return;
  if (!IsNetworkAvailable()) return;
  SendGameRequest(playerId, requestKind);
  LogAnalyticsText(FriendRequestSentEvent, "", "");
}
