/*
 * Keeps received requests and the user's own asks in one list, told apart by the id, which is
 * empty for an ask. Loading appends to the list instead of replacing it, so the duplicate checks
 * on both paths keep a repeated load from doubling entries. Removing a received request also
 * records its id, and that record outlives the entry.
 */
#include "social/requests/GameRequestStore.h"

#include <algorithm>

#include "game/state/GameplaySettings.h"
#include "social/SocialServices.h"
#include "social/json/JsonReply.h"
#include "social/players/Player.h"
#include "social/requests/RequestKindNames.h"

void GameRequestStore::LoadAppRequests(const std::string& json) {
  JsonReply reply(json);
  JsonField data = reply.Root().Member("data");
  for (unsigned i = 0; i < data.Size(); ++i) AddAppRequestFromJson(data.Element(i));
  AddAskEntriesForFriends();
}

void GameRequestStore::AddAppRequestFromJson(const JsonField& element) {
  std::string to;
  GameRequest request;
  element.Member("to").Member("id").GetString(to);
  if (to != PlayerRegistryInstance.UserId()) return;
  // Both fields are required. The recipient was checked above but is not copied into request.To.
  if (!element.Member("from").Member("id").GetString(request.From) || !element.Member("data").GetString(request.Data)) {
    return;
  }
  // The sender is answered by its id, which the clients join with others by "," and put in their
  // paths: a sender that is no player id could stand for someone else, or for several.
  if (!IsValidPlayerId(request.From)) return;
  // Without its id a received request would pass for one of the game's asks.
  if (!element.Member("id").GetString(request.Id) || request.Id.empty()) return;
  if (!IsKnownRequestId(request.Id)) AddGameRequest(request);
}

bool GameRequestStore::IsKnownRequestId(const std::string& id) const {
  // The service's id names one request: a second entry of it, from whatever sender, would pay it
  // a second time.
  return RemovedIds.contains(id) || std::any_of(Requests.begin(), Requests.end(), [&id](const auto& request) {
           return request->Id == id;
         });
}

GameRequest* GameRequestStore::FindGameRequest(const std::string& id, const std::string& from,
                                               const std::string& to) const {
  for (const auto& request : Requests) {
    if (request->Id == id && request->From == from && request->To == to) return request.get();
  }
  return nullptr;
}

void GameRequestStore::AddAskEntriesForFriends() {
  std::string user = PlayerRegistryInstance.UserId();
  for (const auto& player : PlayerRegistryInstance.Friends) {
    if (player->Id != user) AddAskEntry(user, player->Id);
  }
}

void GameRequestStore::AddAskEntry(const std::string& from, const std::string& to) {
  // The empty id is part of the match, so a received request never blocks an ask, while a second
  // ask for the same pair adds nothing.
  if (!FindGameRequest("", from, to)) AddGameRequest({"", from, to, RequestKindNames[AskEnergyRequest]});
}

void GameRequestStore::RefreshAskEntriesForOthers() {
  // The old draw goes first, or each refresh would pile new asks on top of it.
  RemoveAskEntriesForOthers();
  std::vector<std::string> others;
  PlayerRegistryInstance.ListRandomOtherPlayers(others);
  std::string user = PlayerRegistryInstance.UserId();
  for (const std::string& id : others) AddAskEntry(user, id);
}

void GameRequestStore::RemoveAskEntriesForOthers() {
  std::erase_if(Requests, [](const std::unique_ptr<GameRequest>& request) {
    // The empty-id test spares received requests. Pointers to the erased asks dangle afterwards.
    return request->Id.empty() && IsNotPlayingFriend(request->To);
  });
}

bool GameRequestStore::HasFriendAskEntries() const {
  return std::any_of(Requests.begin(), Requests.end(), [](const std::unique_ptr<GameRequest>& request) {
    // An ask counts here whenever its target is not among the other players.
    return request->Id.empty() && !IsNotPlayingFriend(request->To);
  });
}

// Duplicates are not checked here; the callers in the store do that first. The returned pointer
// survives growth of the vector, which moves the unique_ptrs and not the requests, and holds until
// the entry is erased.
GameRequest* GameRequestStore::AddGameRequest(const GameRequest& request) {
  return Requests.emplace_back(std::make_unique<GameRequest>(request)).get();
}

void GameRequestStore::RemoveGameRequest(const GameRequest* request) {
  // Entries are compared by address, so a copy with equal fields removes nothing.
  auto stored = std::find_if(Requests.begin(), Requests.end(),
                             [request](const std::unique_ptr<GameRequest>& entry) { return entry.get() == request; });
  if (stored == Requests.end()) return;
  // The id is recorded before the erase destroys the entry. An ask has no id to record and can
  // therefore be added again.
  if (!(*stored)->Id.empty()) RemovedIds.insert((*stored)->Id);
  Requests.erase(stored);
}

// RemovedIds is kept, so a request answered before a logout is not stored again after the next
// login.
void GameRequestStore::ClearGameRequests() { Requests.clear(); }

bool IsNotPlayingFriend(const std::string& playerId) {
  return PlayerRegistryInstance.FindOtherPlayer(playerId) != nullptr;
}
