#pragma once

#include <string>

// A request between friends: one received from a social service (Id set, To empty) or an ask for
// energy that the game makes for a friend (Id empty, From the user, To the friend).
struct GameRequest {
  // The service's request id; empty for an entry the game made.
  std::string Id;
  // The sender's and the receiver's player ids.
  std::string From;
  std::string To;
  // The request kind's name ("sendenergy", "askenergy", "sendbooster").
  std::string Data;
};
