#include "social/requests/GameRequestAcceptance.h"

#include "game/state/GameplaySettings.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"
#include "game/state/SettingsFile.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementSocial.h"
#include "meta/statistics/StatisticsFile.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"
#include "social/requests/GameRequestSending.h"
#include "social/requests/RequestKindNames.h"
#include "social/requests/RequestServerUrls.h"
#include "social/services/SocialUser.h"

namespace {

// Which save files an accepted request changed.
struct Saves {
  bool Settings = false;
  bool Statistics = false;
};

void CountAccepted(int kind) {
  AddToCounter(StatisticsInstance.AcceptedRequests[kind], 1);
  AchievementManagerInstance.OnRequestAccepted();
  AchievementManagerInstance.CheckAchievement(AchievementManagerInstance.Social);
}

Saves TakeSentEnergy() {
  AddResource(EnergyResource, 1);
  CountAccepted(SendEnergyRequest);
  return {true, true};
}

Saves TakeSentBooster() {
  AddResource(FriendBoosterResource, 1);
  return {true, true};
}

// A friend asked the user for energy.
Saves AnswerAsk(const GameRequest& request) {
  SendGameRequest(request.From, SendEnergyRequest);
  // A received request names no receiver: the answer goes from the user.
  std::string from = request.To.empty() ? PlayerRegistryInstance.UserId() : request.To;
  SendToRequestServer(ComposeAddRequestUrl(from, request.From, RequestKindNames[SendEnergyRequest]));
  CountAccepted(AskEnergyRequest);
  return {false, true};
}

// The user asks a friend for energy; a friend who does not play yet is asked on VKontakte too.
Saves SendAsk(const GameRequest& request) {
  SendGameRequest(request.To, AskEnergyRequest);
  SendToRequestServer(ComposeAddRequestUrl(request.From, request.To, RequestKindNames[AskEnergyRequest]));
  std::string userNumber = VKontakteUserNumber(request.To);
  VKontakteClient* client = GameVKontakteInstance.Client.get();
  if (client && !userNumber.empty() && !PlayerRegistryInstance.FindFriend(request.To)) client->SendToUser(userNumber);
  return {};
}

Saves Take(const GameRequest& request) {
  switch (RequestKindIndex(request.Data)) {
    case SendEnergyRequest:
      return TakeSentEnergy();
    case SendBoosterRequest:
      return TakeSentBooster();
    case AskEnergyRequest:
      return request.Id.empty() ? SendAsk(request) : AnswerAsk(request);
    default:
      return {};
  }
}

}  // namespace

void AcceptGameRequest(const GameRequest& request) {
  Saves saves = Take(request);
  // The game's own asks were never at the service: only received requests are deleted.
  if (!request.Id.empty()) {
    if (FacebookClient* client = GameFacebookInstance.Client.get()) client->DeleteRequest(request);
    SendToRequestServer(ComposeDeleteRequestUrl(request));
  }
  if (saves.Settings) SaveSettings();
  if (saves.Statistics) WriteStatistics(StatisticsFileName);
}
