#pragma once

#include <string>
#include <vector>

// The social clients as the game asks them; with no client attached every answer is no and every
// call does nothing.

bool IsFacebookLoggedIn();
bool IsVKontakteLoggedIn();
// Starts the client with the game's listener, logging in again when a login is stored.
void StartFacebookSession();
void StartVKontakteSession();
// One request to all the ids, joined with "," in list order.
void SendFacebookRequests(const std::vector<std::string>& playerIds, const std::u16string& title,
                          const std::u16string& message, const std::string& kindName);
