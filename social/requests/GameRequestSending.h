#pragma once

#include <string>
#include <vector>

// Requests the user sends, by RequestKind (0..2), with the localized title and message of the
// kind. Through the Facebook client when one is attached; the cooldown of each friend who plays
// starts either way.

// One friend; a friend who plays has the kind's timer restarted and the players saved.
void SendGameRequest(const std::string& friendId, int kind);
// One request to all of them, then their timers restarted.
void SendGameRequestToFriends(const std::vector<std::string>& friendIds, int kind);
