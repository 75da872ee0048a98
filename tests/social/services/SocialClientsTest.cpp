/*
 * Checks the thin layer between the game and the Facebook and VKontakte clients. Calls go through
 * a global slot that may be empty: with a client they are passed on and logged by the fake,
 * without one sending does nothing and the login queries answer false. Starting a VKontakte
 * session involves a decision, as it logs in only when the client holds a stored login.
 */
#include "social/services/SocialClients.h"

#include <gtest/gtest.h>

#include "tests/social/support/FakeServices.h"

namespace {

TEST(SocialClients, RequestsGoToAllIdsJoinedByCommas) {
  struct Case {
    std::vector<std::string> Ids;
    const char* Expected;
  };
  // An empty id list still sends one request, with no recipients.
  const Case cases[] = {
      {{"1", "2", "3"}, "fb request [1,2,3] Energy / Have one sendenergy"},
      {{"1"}, "fb request [1] Energy / Have one sendenergy"},
      {{}, "fb request [] Energy / Have one sendenergy"},
  };
  for (const Case& c : cases) {
    CallLog log;
    GameFacebookInstance.Client = std::make_unique<FakeFacebookClient>(log);
    SendFacebookRequests(c.Ids, u"Energy", u"Have one", "sendenergy");
    EXPECT_EQ(log, (CallLog{c.Expected}));
  }
}

TEST(SocialClients, WithNoClientNothingIsSentAndNobodyIsLoggedIn) {
  SendFacebookRequests({"1"}, u"Energy", u"Have one", "sendenergy");
  StartVKontakteSession();
  EXPECT_FALSE(IsFacebookLoggedIn());
  EXPECT_FALSE(IsVKontakteLoggedIn());
}

TEST(SocialClients, LoggedInIsWhatTheClientSays) {
  AttachedServices services;
  EXPECT_FALSE(IsFacebookLoggedIn());
  EXPECT_FALSE(IsVKontakteLoggedIn());
  services.Facebook->LoggedIn = true;
  services.VKontakte->LoggedIn = true;
  EXPECT_TRUE(IsFacebookLoggedIn());
  EXPECT_TRUE(IsVKontakteLoggedIn());
}

TEST(SocialClients, TheVKontakteSessionLogsInOnlyWithAStoredLogin) {
  for (bool session : {false, true}) {
    AttachedServices services;
    services.VKontakte->Session = session;
    StartVKontakteSession();
    EXPECT_EQ(services.Log, (session ? CallLog{"vk init game", "vk login"} : CallLog{"vk init game"}));
  }
}

TEST(SocialClients, TheListenerForwardsItsValueToTheClient) {
  AttachedServices services;
  GameVKontakteInstance.ForwardToClient(3);
  EXPECT_EQ(services.Log, (CallLog{"vk forward 3"}));
  // The log belongs to services, so it can still be read after the client is gone, and the 4
  // leaves no entry.
  GameVKontakteInstance.Client.reset();
  GameVKontakteInstance.ForwardToClient(4);
  EXPECT_EQ(services.Log, (CallLog{"vk forward 3"}));
}

}  // namespace
