/*
 * Gives the listener its default behaviour: the callbacks do nothing, so a derived class overrides
 * just those it needs, while ForwardToClient hands its value to the client when one is set.
 */
#include "social/services/VKontakte.h"

void VKontakte::OnLoggedIn() {}
void VKontakte::OnProfile(const std::string& /*json*/) {}
void VKontakte::OnFriends(const std::string& /*json*/) {}
void VKontakte::OnAppUsers(const std::string& /*json*/) {}
void VKontakte::OnPicture(const std::string& /*playerId*/, const std::uint8_t* /*bytes*/, std::size_t /*count*/) {}

void VKontakte::ForwardToClient(int value) {
  if (Client) Client->Forward(value);
}

void VKontakte::OnRequestSent(const std::string& /*kindName*/) {}
void VKontakte::Callback7(int /*value*/) {}
void VKontakte::ShowJoinGroupPrompt(int /*reason*/) {}
