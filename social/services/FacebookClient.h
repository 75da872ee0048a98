#pragma once

#include <string>

#include "social/services/SocialNetworkClient.h"

class Facebook;
struct GameRequest;

// The outside Facebook client: beside what every social-network client does, the operations the
// game calls. Its answers come back through the Facebook listener's callbacks.
class FacebookClient : public SocialNetworkClient<Facebook> {
 public:
  virtual void Shutdown() = 0;
  // After a login, once the profile and the friends are asked.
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
