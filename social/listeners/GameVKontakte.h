#pragma once

#include <string>

#include "social/services/VKontakte.h"

struct SocialUser;

// The game's VKontakte listener: the replies of the client become the user, the friends who do and
// do not play, and pictures. One instance, GameVKontakteInstance. A reply that does not parse adds
// nothing, but the steps that follow it still run.
class GameVKontakte : public VKontakte {
 public:
  // The profile, then the friends.
  void OnLoggedIn() override;
  // The user of element 0: the picture asked for and the profile logged; then the user logged in
  // (no one without a valid id) and the connection counted.
  void OnProfile(const std::string& json) override;
  // Friends who do not play, each with a picture asked for; then the app users are asked for.
  void OnFriends(const std::string& json) override;
  // The friends who play ("vk" and each number); then the request server's list for the user.
  void OnAppUsers(const std::string& json) override;
  void OnPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count) override;
  // Counts the sent request.
  void OnRequestSent(const std::string& kindName) override;
  // The warning box that asks the player to join the game's group.
  void ShowJoinGroupPrompt(int reason) override;

 private:
  void RequestPicture(const SocialUser& user);
};

// Analytics values event 56 of the user's profile: the user number (the id without "vk"), the age
// from a four-digit birth year of the local calendar (-1 without one), the sex, and 1 for a paying
// player, else 0.
void LogVKontakteProfile(const std::string& id, const std::string& birthDate, int sex);
