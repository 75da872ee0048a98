#pragma once

#include <string>

class Facebook;
struct GameRequest;

// The outside Facebook client: the operations the game calls, in the order of its interface. Its
// answers come back through the Facebook listener's callbacks, on the main thread.
class FacebookClient {
 public:
  virtual ~FacebookClient() = default;
  virtual void Init(Facebook* listener) = 0;
  virtual void Shutdown() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual bool IsLoggedIn() = 0;
  // A stored login exists.
  virtual bool HasSession() = 0;
  // After a login, in this order.
  virtual void RequestProfile() = 0;
  virtual void RequestFriends() = 0;
  virtual void RequestAppRequests() = 0;
  // The picture comes back as JPEG bytes.
  virtual void RequestPicture(const std::string& playerId, int size) = 0;
  virtual void PostStory(const std::string& userId, const std::string& path) = 0;
  // ids joined with ",".
  virtual void SendRequest(const std::string& playerIds, const std::u16string& title, const std::u16string& message,
                           const std::string& kindName) = 0;
  virtual void DeleteRequest(const GameRequest& request) = 0;
  virtual void InviteFriends() = 0;
};
