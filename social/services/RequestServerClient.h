#pragma once

#include <string>

// The outside client of the request server, which delivers the URLs the game composes. Nothing in
// this game attaches one, so the URLs go nowhere.
class RequestServerClient {
 public:
  virtual ~RequestServerClient() = default;
  virtual void Send(const std::string& url) = 0;
};
