#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "social/services/VKontakteClient.h"

// The listener the VKontakte client calls back, on the main thread; the base ignores every
// callback but ForwardToClient. It owns the client, which nothing in this game attaches: while
// Client is null every call to it is skipped.
class VKontakte {
 public:
  virtual void OnLoggedIn();
  virtual void OnProfile(const std::string& json);
  virtual void OnFriends(const std::string& json);
  virtual void OnAppUsers(const std::string& json);
  virtual void OnPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count);
  // Passes the value on to the client.
  virtual void ForwardToClient(int value);
  virtual void OnRequestSent(const std::string& kindName);
  virtual void Callback7(int value);
  virtual void ShowJoinGroupPrompt(int reason);

  std::unique_ptr<VKontakteClient> Client;
};
