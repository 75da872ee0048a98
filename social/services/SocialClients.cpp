/*
 * Passes the game's questions and session starts to the clients held by the two listeners, through
 * templates that accept a null client. Each session start hands the client the very listener that
 * owns it.
 */
#include "social/services/SocialClients.h"

#include "social/SocialServices.h"

bool IsFacebookLoggedIn() { return IsSocialClientLoggedIn(GameFacebookInstance.Client.get()); }

bool IsVKontakteLoggedIn() { return IsSocialClientLoggedIn(GameVKontakteInstance.Client.get()); }

void StartFacebookSession() { StartSocialSession(GameFacebookInstance.Client.get(), GameFacebookInstance); }

void StartVKontakteSession() { StartSocialSession(GameVKontakteInstance.Client.get(), GameVKontakteInstance); }

void SendFacebookRequests(const std::vector<std::string>& playerIds, const std::u16string& title,
                          const std::u16string& message, const std::string& kindName) {
  FacebookClient* client = GameFacebookInstance.Client.get();
  if (!client) return;
  std::string joined;
  for (std::size_t i = 0; i < playerIds.size(); ++i) {
    // The ids "12" and "34" go out as "12,34"; a single id carries no comma.
    if (i > 0) joined += ",";
    joined += playerIds[i];
  }
  client->SendRequest(joined, title, message, kindName);
}
