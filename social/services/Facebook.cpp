/*
 * Gives every callback an empty body, so a derived listener overrides just the answers it uses and
 * the client can make the other calls without effect.
 */
#include "social/services/Facebook.h"

void Facebook::OnLoggedIn() {}
void Facebook::OnProfile(const std::string& /*json*/) {}
void Facebook::OnFriends(const std::string& /*json*/) {}
void Facebook::OnPicture(const std::string& /*playerId*/, const std::uint8_t* /*bytes*/, std::size_t /*count*/) {}
void Facebook::OnRequestSent(const std::string& /*kindName*/) {}
void Facebook::OnAppRequests(const std::string& /*json*/) {}
void Facebook::Callback6() {}
void Facebook::Callback7(int /*value*/) {}
void Facebook::OnScores(const std::string& /*json*/) {}
