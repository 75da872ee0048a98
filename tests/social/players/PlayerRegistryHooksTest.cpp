/*
 * Sends friend requests through the game's hook and checks everything that has to happen together:
 * the client call, the restarted cooldown, the analytics event and the saved players file. The
 * refusals are checked the same way, by finding all of these untouched. Timers are stamped
 * directly on the registered friend, so a cooldown can be placed at an exact distance from the
 * clock.
 */
#include "social/players/PlayerRegistryHooks.h"

#include <gtest/gtest.h>

#include "game/GameServices.h"
#include "game/state/GameplaySettings.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

// A friend on the level's friends panel, asked for through the game's hook as the panel asks.
class PlayerRegistryHooksTest : public SocialGameTest {
 protected:
  PlayerRegistryHooksTest() {
    AddFriend("17");
    LocalizationInstance.SetText("sendenergy_request_title", u"Energy");
    LocalizationInstance.SetText("sendenergy_request_message", u"For you");
    LocalizationInstance.SetText("sendbooster_request_title", u"A booster");
    LocalizationInstance.SetText("sendbooster_request_message", u"For your next level");
  }

  static void UseNetwork() { NetworkLayerInstance = std::make_unique<AvailableNetwork>(); }

  // The kind's timer of the friend, stamped that many seconds ago.
  static void StampRequest(int kind, std::int64_t secondsAgo) {
    // Restarting first makes sure that the friend has a timer of this kind; the loop then moves
    // its time into the past.
    PlayerRegistryInstance.FindFriend("17")->RestartRequestTimer(kind);
    for (GameRequestTimer& timer : PlayerRegistryInstance.FindFriend("17")->RequestTimers) {
      if (timer.Type == kind) timer.Time.Seconds = Now - secondsAgo;
    }
  }

  static std::int64_t StampOf(int kind) {
    const GameRequestTimer* timer = PlayerRegistryInstance.FindFriend("17")->FindRequestTimer(kind);
    // -1 tells a missing timer from one stamped 0.
    return timer ? timer->Time.Seconds : -1;
  }

  PlayerRegistryHooks hooks;
  RecordingWarningBox boxes;
};

TEST_F(PlayerRegistryHooksTest, ARequestToAFriendGoesOutRestartsTheCooldownAndIsLogged) {
  struct Case {
    const char* Label;
    int Kind;
    const char* Sent;
  };
  const Case cases[] = {
      {"energy", SendEnergyRequest, "fb request [17] Energy / For you sendenergy"},
      {"a booster", SendBoosterRequest, "fb request [17] A booster / For your next level sendbooster"},
  };
  UseNetwork();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    services.Log.clear();
    analytics.Events.clear();
    // Twice the cooldown ago is well over, so the request is allowed, and the old stamp differs
    // from Now, so the restart can be seen.
    StampRequest(c.Kind, 2 * GameplaySettings.RequestCooldownSeconds(c.Kind, false));
    hooks.SendFriendRequest("17", c.Kind);
    EXPECT_EQ(services.Log, CallLog{c.Sent});
    EXPECT_EQ(StampOf(c.Kind), Now) << "the cooldown starts again";
    ASSERT_FALSE(analytics.Events.empty());
    EXPECT_EQ(analytics.Events.back(), "text 34 '' ''");
    // Finding the new stamp in the file shows that the hook saved the players itself.
    EXPECT_NE(SavedPlayersText().find(u"Time=" + WidenString(std::to_string(Now))), std::u16string::npos);
  }
}

// Three refusals in a row, each for one reason: a cooldown not yet passed, an id that is no
// friend, and no network. The last one alone opens a warning box, hence exactly one box at the
// end.
TEST_F(PlayerRegistryHooksTest, NothingGoesWithinTheCooldownWithoutANetworkOrToAStranger) {
  UseNetwork();
  int cooldown = GameplaySettings.RequestCooldownSeconds(SendEnergyRequest, false);
  StampRequest(SendEnergyRequest, cooldown);
  hooks.SendFriendRequest("17", SendEnergyRequest);
  EXPECT_EQ(StampOf(SendEnergyRequest), Now - cooldown) << "exactly the cooldown ago is not over yet";
  hooks.SendFriendRequest("vk9", SendEnergyRequest);
  NetworkLayerInstance.reset();
  StampRequest(SendEnergyRequest, 2 * cooldown);
  hooks.SendFriendRequest("17", SendEnergyRequest);
  EXPECT_EQ(StampOf(SendEnergyRequest), Now - 2 * cooldown);
  EXPECT_EQ(boxes.Boxes.size(), 1u) << "the network check warns";
  EXPECT_EQ(services.Log, CallLog{});
  EXPECT_TRUE(analytics.Events.empty());
}

}  // namespace
