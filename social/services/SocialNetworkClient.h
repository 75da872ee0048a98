#pragma once

#include <type_traits>

// What the outside clients of both social networks do alike. A client calls its answers back on
// the listener it was started with, on the main thread.
template <typename Listener>
class SocialNetworkClient {
 public:
  virtual ~SocialNetworkClient() = default;
  virtual void Init(Listener* listener) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual bool IsLoggedIn() = 0;
  // A stored login exists.
  virtual bool HasSession() = 0;
  // After a login.
  virtual void RequestProfile() = 0;
  virtual void RequestFriends() = 0;
};

// The client started with the listener, logging in again when a login is stored; nothing while no
// client is attached.
template <typename Listener>
void StartSocialSession(SocialNetworkClient<Listener>* client, std::type_identity_t<Listener>& listener) {
  if (!client) return;
  client->Init(&listener);
  if (client->HasSession()) client->Login();
}

// False while no client is attached.
template <typename Listener>
bool IsSocialClientLoggedIn(SocialNetworkClient<Listener>* client) {
  return client && client->IsLoggedIn();
}
