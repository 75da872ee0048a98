/*
 * Turns a request kind into its name and localized texts, hands them to the Facebook client and
 * then restarts the cooldown. Both senders resolve the texts first, so a kind outside the name
 * table sends nothing and starts no timer. The timer step does not depend on a client being there.
 */
#include "social/requests/GameRequestSending.h"

#include "engine/EngineServices.h"
#include "social/SocialServices.h"
#include "social/requests/RequestKindNames.h"
#include "social/services/SocialClients.h"

namespace {

struct RequestTexts {
  std::string KindName;
  std::u16string Title;
  std::u16string Message;
};

// False for a kind without a name.
bool TextsOf(int kind, RequestTexts& texts) {
  if (kind < 0 || kind >= static_cast<int>(RequestKindNames.size())) return false;
  // Kind 1, for example, gives "askenergy" and looks up "askenergy_request_title" and
  // "askenergy_request_message".
  texts.KindName = RequestKindNames[kind];
  texts.Title = LocalizationInstance.GetText(texts.KindName + "_request_title");
  texts.Message = LocalizationInstance.GetText(texts.KindName + "_request_message");
  return true;
}

}  // namespace

void SendGameRequest(const std::string& friendId, int kind) {
  RequestTexts texts;
  if (!TextsOf(kind, texts)) return;
  if (FacebookClient* client = GameFacebookInstance.Client.get()) {
    client->SendRequest(friendId, texts.Title, texts.Message, texts.KindName);
  }
  Player* player = PlayerRegistryInstance.FindFriend(friendId);
  // An id without a friend entry skips only the timer and the save; the client was called before.
  if (!player) return;
  player->RestartRequestTimer(kind);
  SavePlayers();
}

void SendGameRequestToFriends(const std::vector<std::string>& friendIds, int kind) {
  RequestTexts texts;
  if (!TextsOf(kind, texts)) return;
  SendFacebookRequests(friendIds, texts.Title, texts.Message, texts.KindName);
  PlayerRegistryInstance.RestartRequestTimers(friendIds, kind);
}
