#pragma once

#include "social/services/Facebook.h"

// The game's Facebook listener: the replies of the client become the user, friends, pictures,
// requests and scores. One instance, GameFacebookInstance. A reply that does not parse adds
// nothing, but the steps that follow it still run.
class GameFacebook : public Facebook {
 public:
  // The profile, the friends and the pending requests, in this order.
  void OnLoggedIn() override;
  // Logs the user in (no one when the reply gives no valid id) and counts the connection.
  void OnProfile(const std::string& json) override;
  // Every friend of the reply plays; then a picture is asked for every friend and the user.
  void OnFriends(const std::string& json) override;
  void OnPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count) override;
  // Counts the sent request.
  void OnRequestSent(const std::string& kindName) override;
  // The pending requests go to the request store.
  void OnAppRequests(const std::string& json) override;
  void OnScores(const std::string& json) override;
};
