#pragma once

#include <string>

struct GameRequest;

// The request server's URLs, on its address (the host RequestServerHost and the port). Every id
// and name goes in URL-encoded.

constexpr const char* RequestServerPort = "456";

// The host and ":" and the port.
std::string RequestServerAddress();
// The requests stored for a player.
std::string ComposeRequestListUrl(const std::string& playerId);
// A request of the kind from one player to another.
std::string ComposeAddRequestUrl(const std::string& from, const std::string& to, const std::string& kindName);
// Removes a received request (one with an id).
std::string ComposeDeleteRequestUrl(const GameRequest& request);

// To the request server client when one is attached.
void SendToRequestServer(const std::string& url);
