#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "social/requests/GameRequest.h"

class JsonField;

// The requests the request lists show, in the order they came: those received from friends (with
// the service's id) and the asks for energy the game makes for every friend (without an id). Not
// saved: rebuilt from the client's pending requests after every login and refresh. One instance,
// GameRequestStoreInstance.
class GameRequestStore {
 public:
  // The client's pending requests: every one addressed to the user by a sender of a player id is
  // stored once, and none taken out before; then an ask for every friend, also when the text does
  // not parse.
  void LoadAppRequests(const std::string& json);
  // The entry whose three fields equal these, or null.
  GameRequest* FindGameRequest(const std::string& id, const std::string& from, const std::string& to) const;
  // An ask from the user to every friend who plays.
  void AddAskEntriesForFriends();
  // Unless the same ask is stored already.
  void AddAskEntry(const std::string& from, const std::string& to);
  // The asks to friends who do not play are drawn anew: up to ten of them, at random.
  void RefreshAskEntriesForOthers();
  void RemoveAskEntriesForOthers();
  // Whether an ask to a friend who plays is stored.
  bool HasFriendAskEntries() const;
  GameRequest* AddGameRequest(const GameRequest& request);
  // Deletes the entry; nothing for one that is not stored. A received request taken out is not
  // stored again in this run.
  void RemoveGameRequest(const GameRequest* request);
  // Deletes every entry: at logout and at exit.
  void ClearGameRequests();

  // Owned, in insertion order.
  std::vector<std::unique_ptr<GameRequest>> Requests;

 private:
  void AddAppRequestFromJson(const JsonField& element);
  // Stored or taken out already.
  bool IsKnownRequestId(const std::string& id) const;

  // The ids of the received requests taken out, answered or declined: the service hands a request
  // back until its deletion there has gone through, and a second answer would pay it twice.
  std::set<std::string> RemovedIds;
};

// Whether the player id is one of the friends who do not play.
bool IsNotPlayingFriend(const std::string& playerId);
