#pragma once

#include <string>

class VKontakte;

// The outside VKontakte client: the operations the game calls, in the order of its interface. Its
// answers come back through the VKontakte listener's callbacks, on the main thread.
class VKontakteClient {
 public:
  virtual ~VKontakteClient() = default;
  virtual void Init(VKontakte* listener) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual bool IsLoggedIn() = 0;
  // A stored login exists.
  virtual bool HasSession() = 0;
  // After a login.
  virtual void RequestProfile() = 0;
  virtual void RequestFriends() = 0;
  // After the friends list.
  virtual void RequestAppUsers() = 0;
  virtual void Forward(int value) = 0;
  virtual void RequestPicture(const std::string& playerId, const std::string& pictureAddress, int size) = 0;
  // The user number, without the "vk" of the player id.
  virtual void SendToUser(const std::string& userNumber) = 0;
  virtual void JoinGroup(const std::string& text) = 0;
};
