#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "social/services/FacebookClient.h"

// The listener the Facebook client calls back, on the main thread; the base ignores every
// callback. It owns the client, which nothing in this game attaches: while Client is null every
// call to it is skipped.
class Facebook {
 public:
  virtual void OnLoggedIn();
  virtual void OnProfile(const std::string& json);
  virtual void OnFriends(const std::string& json);
  virtual void OnPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count);
  virtual void OnRequestSent(const std::string& kindName);
  virtual void OnAppRequests(const std::string& json);
  virtual void Callback6();
  virtual void Callback7(int value);
  virtual void OnScores(const std::string& json);

  std::unique_ptr<FacebookClient> Client;
};
