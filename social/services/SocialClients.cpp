#include "social/services/SocialClients.h"

#include "social/SocialServices.h"

bool IsFacebookLoggedIn() {
  FacebookClient* client = GameFacebookInstance.Client.get();
  return client && client->IsLoggedIn();
}

bool IsVKontakteLoggedIn() {
  VKontakteClient* client = GameVKontakteInstance.Client.get();
  return client && client->IsLoggedIn();
}

void StartVKontakteSession() {
  VKontakteClient* client = GameVKontakteInstance.Client.get();
  if (!client) return;
  client->Init(&GameVKontakteInstance);
  if (client->HasSession()) client->Login();
}

void SendFacebookRequests(const std::vector<std::string>& playerIds, const std::u16string& title,
                          const std::u16string& message, const std::string& kindName) {
  FacebookClient* client = GameFacebookInstance.Client.get();
  if (!client) return;
  std::string joined;
  for (std::size_t i = 0; i < playerIds.size(); ++i) {
    if (i > 0) joined += ",";
    joined += playerIds[i];
  }
  client->SendRequest(joined, title, message, kindName);
}
