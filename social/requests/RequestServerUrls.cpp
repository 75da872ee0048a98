/*
 * Builds the request server's URLs as strings and passes a finished one to the client. Encoding
 * each inserted value keeps a "/", "&" or "=" in an id from changing the path or query around it.
 */
#include "social/requests/RequestServerUrls.h"

#include "engine/text/StringUtilities.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"

std::string RequestServerAddress() { return RequestServerHost + ":" + RequestServerPort; }

std::string ComposeRequestListUrl(const std::string& playerId) {
  return RequestServerAddress() + "/request/all/" + UrlEncode(playerId);
}

std::string ComposeAddRequestUrl(const std::string& from, const std::string& to, const std::string& kindName) {
  return RequestServerAddress() + "/request/add?from=" + UrlEncode(from) + "&to=" + UrlEncode(to) +
         "&data=" + UrlEncode(kindName);
}

std::string ComposeDeleteRequestUrl(const GameRequest& request) {
  // Only the id goes into the path, so the request must have one.
  return RequestServerAddress() + "/request/delete/" + UrlEncode(request.Id);
}

void SendToRequestServer(const std::string& url) {
  if (RequestServerClientInstance) RequestServerClientInstance->Send(url);
}
