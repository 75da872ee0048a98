/*
 * Turns the Facebook client's replies into players, requests, scores and statistics. OnLoggedIn
 * starts the chain: the profile logs the user in, the friends fill the registry and lead to
 * picture requests, and the pictures end up in SaveAvatarPicture. The client may be absent, so it
 * is checked before each use.
 */
#include "social/listeners/GameFacebook.h"

#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsRecording.h"
#include "social/SocialServices.h"
#include "social/json/JsonReply.h"
#include "social/listeners/AvatarPicture.h"
#include "social/listeners/SocialPlayer.h"
#include "social/requests/RequestKindNames.h"
#include "social/services/SocialUser.h"

void GameFacebook::OnLoggedIn() {
  if (!Client) return;
  Client->RequestProfile();
  Client->RequestFriends();
  Client->RequestAppRequests();
}

void GameFacebook::OnProfile(const std::string& json) {
  JsonReply reply(json);
  SocialUser user;
  if (reply.Parsed()) ParseFacebookUser(reply.Root(), user);
  PlayerRegistryInstance.LoginUser(user.Id, user.FirstName, user.LastName);
  StatisticsInstance.FBConnected = 1;
}

void GameFacebook::OnFriends(const std::string& json) {
  JsonReply reply(json);
  JsonField friends = reply.Root().Member("data");
  // A reply that did not parse or has no "data" array has size 0, so the loop needs no check of
  // its own.
  for (unsigned i = 0; i < friends.Size(); ++i) {
    SocialUser user;
    ParseFacebookUser(friends.Element(i), user);
    PlayerRegistryInstance.AddPlayer(PlayerFromSocialUser(user), true);
  }
  if (!Client) return;
  // Walks the registry's list, not the reply's, so pictures are asked for even when this reply
  // held no friends.
  for (const auto& player : PlayerRegistryInstance.Friends) Client->RequestPicture(player->Id, AvatarPictureSize);
}

void GameFacebook::OnPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count) {
  SaveAvatarPicture(playerId, bytes, count);
}

void GameFacebook::OnRequestSent(const std::string& kindName) { RecordRequestSent(RequestKindIndex(kindName)); }

void GameFacebook::OnAppRequests(const std::string& json) { GameRequestStoreInstance.LoadAppRequests(json); }

void GameFacebook::OnScores(const std::string& json) { PlayerRegistryInstance.ApplyFacebookScores(json); }
