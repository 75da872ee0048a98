/*
 * Follows an outgoing game request: the kind gives a name, the name picks the localized title and
 * message, and the Facebook client gets them with the recipient ids. Sending also starts a
 * cooldown per friend and kind in the player registry, which is saved with the players. The
 * fixture supplies friends, texts and a call log; the last test runs without it, so no client is
 * attached.
 */
#include "social/requests/GameRequestSending.h"

#include <gtest/gtest.h>

#include "game/state/GameplaySettings.h"
#include "social/requests/RequestKindNames.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

class GameRequestSendingTest : public SocialGameTest {
 protected:
  GameRequestSendingTest() {
    AddFriend("17");
    AddFriend("23");
    AddOtherPlayer("vk9");
    LocalizationInstance.SetText("sendbooster_request_title", u"A booster");
    LocalizationInstance.SetText("sendbooster_request_message", u"For your next level");
  }
};

TEST_F(GameRequestSendingTest, ARequestToOneFriendStartsThatFriendsCooldown) {
  SendGameRequest("17", SendBoosterRequest);
  // vk9 was added as another player, not a friend who plays, so its request goes out just the same
  // but leaves no timer.
  SendGameRequest("vk9", SendBoosterRequest);
  EXPECT_EQ(services.Log, (CallLog{"fb request [17] A booster / For your next level sendbooster",
                                   "fb request [vk9] A booster / For your next level sendbooster"}));
  EXPECT_FALSE(PlayerRegistryInstance.CanSendGameRequest("17", "sendbooster"));
  EXPECT_TRUE(PlayerRegistryInstance.CanSendGameRequest("23", "sendbooster"));
  EXPECT_TRUE(PlayerRegistryInstance.CanSendGameRequest("vk9", "sendbooster")) << "only friends who play are timed";
  // The saved timer holds the kind as a number, and sendbooster has index 2.
  EXPECT_NE(SavedPlayersText().find(u"Type=2"), std::u16string::npos);
}

TEST_F(GameRequestSendingTest, ARequestToSeveralFriendsIsOneRequest) {
  SendGameRequestToFriends({"23", "vk9", "17"}, SendBoosterRequest);
  EXPECT_EQ(services.Log, (CallLog{"fb request [23,vk9,17] A booster / For your next level sendbooster"}));
  EXPECT_FALSE(PlayerRegistryInstance.CanSendGameRequest("17", "sendbooster"));
  EXPECT_FALSE(PlayerRegistryInstance.CanSendGameRequest("23", "sendbooster"));
}

TEST_F(GameRequestSendingTest, AKindWithoutANameSendsNothing) {
  SendGameRequest("17", OtherRequestKind);
  // -1 is no kind at all; like the unnamed kind it must stop before both the client call and the
  // timer.
  SendGameRequestToFriends({"17"}, -1);
  EXPECT_EQ(services.Log, CallLog{});
  EXPECT_TRUE(PlayerRegistryInstance.FindFriend("17")->RequestTimers.empty());
}

TEST(GameRequestSending, WithNoClientTheCooldownStillStarts) {
  LoadPlayers();
  auto player = std::make_unique<Player>();
  player->Id = "17";
  PlayerRegistryInstance.AddPlayer(std::move(player), true);
  SendGameRequest("17", SendEnergyRequest);
  EXPECT_FALSE(PlayerRegistryInstance.CanSendGameRequest("17", "sendenergy"));
}

}  // namespace
