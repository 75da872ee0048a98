#pragma once

#include <string>

#include "social/services/SocialNetworkClient.h"

class VKontakte;

// The outside VKontakte client: beside what every social-network client does, the operations the
// game calls. Its answers come back through the VKontakte listener's callbacks.
class VKontakteClient : public SocialNetworkClient<VKontakte> {
 public:
  // After the friends list.
  virtual void RequestAppUsers() = 0;
  virtual void Forward(int value) = 0;
  virtual void RequestPicture(const std::string& playerId, const std::string& pictureAddress, int size) = 0;
  // The user number, without the "vk" of the player id.
  virtual void SendToUser(const std::string& userNumber) = 0;
  virtual void JoinGroup(const std::string& text) = 0;
};
