/*
 * Drives the list of game requests through touches and frames and checks what it shows, how it
 * scrolls and what its buttons do. Entries go into the shared request store first; Show then picks
 * a mode, rebuilds the items from the store and runs one frame, and clicks are aimed at the places
 * where the buttons should lie. Results are read back from the store, the resources, the log of
 * service calls and the analytics events. Clicks on buttons act only with a network available, so
 * the tests that need one install it first.
 */
#include "social/requests/GameRequestControl.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "social/requests/GameRequest.h"
#include "tests/social/requests/RequestEntries.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "game/state/Resources.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

// The drag test's expected offsets are worked out for this frame length and change with it.
constexpr float FrameMs = 16.0f;
// Received requests show four items, asks five; items are 100 pixels apart.
const Rect ReceivedList{0, 100, 400, 500};
const Rect AskList{0, 100, 400, 600};
const Rect ItemRect{0, 0, 400, 100};
// Within an item: decline centred at (320, 40), accept at (370, 40).
const Rect DeclineRect{300, 20, 340, 60};
const Rect AcceptRect{350, 20, 390, 60};

// The user 42 with friends who play and one who does not, and a request list on the store.
class GameRequestControlTest : public SocialGameTest {
 protected:
  // The list is built before the constructor body logs the user in and adds the players, so a test
  // must call Show to see them.
  GameRequestControlTest() : list(ReceivedList, AskList, ItemRect) {
    FrameDeltaMs = FrameMs;
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    AddFriend("17", 10);
    AddFriend("23", 30);
    AddFriend("31", 20);
    AddOtherPlayer("vk9");
    list.SetItemButtonRects(DeclineRect, AcceptRect);
    LocalizationInstance.SetText("nonetwork_title", u"No connection");
    LocalizationInstance.SetText("nonetwork_message", u"Try later");
  }

  // The mode has to be set before Rebuild, which chooses the entries by it. A rebuild also starts
  // from the top: the scrolling test expects an offset of 0 even after a case that ended at -500.
  void Show(int mode) {
    list.Mode = mode;
    list.Rebuild();
    list.Update();
  }

  // Asks have no id, so they are named by the player asked.
  std::vector<std::string> Listed() const {
    std::vector<std::string> lines;
    for (const auto& item : list.Items) {
      lines.push_back((item->Request->Id.empty() ? "ask " + item->Request->To : item->Request->Id));
    }
    return lines;
  }

  // A press and a release at the same point; whether the list handled it.
  bool Click(float x, float y) {
    list.TouchDown(x, y);
    return list.TouchUp(x, y);
  }

  // Gives the centre of a button in an unscrolled list: item 5 of a list whose top is 100 has its
  // accept button at (370, 640). Static, so that a table of cases can hold it as a plain function
  // pointer.
  static Point AcceptOf(int item, float top) { return {370, top + 40 + 100.0f * static_cast<float>(item)}; }
  static Point DeclineOf(int item, float top) { return {320, top + 40 + 100.0f * static_cast<float>(item)}; }

  GameRequestControl list;
};

TEST_F(GameRequestControlTest, EachModeListsItsEntriesAndAsksToFriendsBestFirst) {
  GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
  // An empty answer keeps r1 and still adds an ask to each friend who plays. The ask to vk9 is
  // added by hand because VKontakte is not logged in.
  GameRequestStoreInstance.LoadAppRequests("");
  GameRequestStoreInstance.AddAskEntry("42", "vk9");
  struct Case {
    int Mode;
    std::vector<std::string> Listed;
  };
  const Case cases[] = {
      {GameRequestControl::ReceivedMode, {"r1"}},
      {GameRequestControl::FriendAskMode, {"ask 23", "ask 31", "ask 17"}},
      {GameRequestControl::OtherAskMode, {"ask vk9"}},
  };
  for (const Case& c : cases) {
    Show(c.Mode);
    EXPECT_EQ(Listed(), c.Listed) << "mode " << c.Mode;
  }
  // The list still shows the last mode of the table, so this item is the ask to vk9.
  EXPECT_TRUE(list.Items[0]->AcceptButton->Visible);
  EXPECT_FALSE(list.Items[0]->DeclineButton->Visible) << "an ask cannot be declined";
}

TEST_F(GameRequestControlTest, AListShorterThanItsViewNeverScrollsAndALongerOneStopsAtItsEnds) {
  struct Case {
    int Items;
    float Drag;
    float Offset;
    float Fraction;
  };
  // The view is 500 high, so ten items of 100 leave 500 to scroll and the offset stays between
  // -500 and 0. A drag of -300 gives the fraction 300 / 500 = 0.6, and one of -2000 stops at -500.
  // Five items fill the view exactly and, like three, leave nothing to scroll.
  const Case cases[] = {
      {3, -300, 0, 0}, {5, -300, 0, 0}, {10, -300, -300, 0.6f}, {10, -2000, -500, 1}, {10, 200, 0, 0},
  };
  for (const Case& c : cases) {
    GameRequestStoreInstance.ClearGameRequests();
    for (int i = 0; i < c.Items; ++i) GameRequestStoreInstance.AddAskEntry("42", std::string("f") + std::to_string(i));
    Show(GameRequestControl::FriendAskMode);
    // No frame runs during this drag, so the offset is the dragged distance alone, without any
    // run-on.
    list.TouchDown(100, 300);
    list.TouchMove(100, 300 + c.Drag);
    list.TouchUp(100, 300 + c.Drag);
    EXPECT_FLOAT_EQ(list.ScrollOffset, c.Offset) << c.Items << " items dragged by " << c.Drag;
    EXPECT_FLOAT_EQ(list.ScrollFraction, c.Fraction) << c.Items << " items dragged by " << c.Drag;
  }
}

TEST_F(GameRequestControlTest, ADragRunsOnWhileHeldAndSlowsDownOnceReleased) {
  for (int i = 0; i < 10; ++i) GameRequestStoreInstance.AddAskEntry("42", std::string("f") + std::to_string(i));
  Show(GameRequestControl::FriendAskMode);
  list.TouchDown(100, 300);
  // The frames around the move let the list measure how fast the finger travels.
  list.Update();
  list.TouchMove(100, 280);
  list.Update();
  std::vector<float> offsets{list.ScrollOffset};
  list.TouchUp(100, 280);
  // The speed of 31.25 falls to 21.25, 11.25 and 1.25, which takes the offset from -51.25 to
  // -72.5, -83.75 and -85. The next step would turn it negative; it stops at zero instead, so the
  // last two offsets are equal.
  for (int frame = 0; frame < 4; ++frame) {
    list.Update();
    offsets.push_back(list.ScrollOffset);
  }
  // 20 pixels in a 16 ms frame give 31.25 pixels a frame, on top of the drag's own 20 while held,
  // then 10 less every frame.
  EXPECT_EQ(offsets, (std::vector<float>{-51.25f, -72.5f, -83.75f, -85.0f, -85.0f}));
}

TEST_F(GameRequestControlTest, DecliningAReceivedRequestDeletesItEverywhere) {
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
  GameRequestStoreInstance.AddGameRequest({"r2", "23", "", "sendbooster"});
  Show(GameRequestControl::ReceivedMode);
  Point decline = DeclineOf(0, ReceivedList.top);
  EXPECT_TRUE(Click(decline.x, decline.y));
  EXPECT_EQ(services.Log, CallLog{"fb delete r1"});
  EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"r2 23 - sendbooster"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"r2"}));
  EXPECT_EQ(GetResource(EnergyResource), 5) << "declined, not taken";
  // Declining logs the same event as accepting a received request does in the next test.
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "text 36 '' ''"}));
}

TEST_F(GameRequestControlTest, AcceptingTakesAReceivedRequestAndKeepsAnAskGreyUntilItsCooldownEnds) {
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  Settings.Money[EnergyResource] = 2;
  GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
  Show(GameRequestControl::ReceivedMode);
  Point accept = AcceptOf(0, ReceivedList.top);
  EXPECT_TRUE(Click(accept.x, accept.y));
  EXPECT_EQ(GetResource(EnergyResource), 3);
  EXPECT_TRUE(list.Items.empty());

  GameRequestStoreInstance.AddAskEntry("42", "17");
  Show(GameRequestControl::FriendAskMode);
  accept = AcceptOf(0, AskList.top);
  EXPECT_TRUE(Click(accept.x, accept.y));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"ask 17"})) << "an ask stays listed";
  services.Log.clear();
  // The first click restarted the friend's timer, so the same button now refuses: the release is
  // not handled, no service is called and no further event is logged.
  EXPECT_FALSE(Click(accept.x, accept.y)) << "within the cooldown";
  EXPECT_EQ(services.Log, CallLog{});
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "text 36 '' ''", "text 35 '' ''"}));
}

TEST_F(GameRequestControlTest, ARequestAnsweredIsNotTakenAgainWhenTheServiceHandsItBack) {
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  struct Case {
    const char* Label;
    const char* Id;
    Point (*Button)(int, float);
  };
  const Case cases[] = {
      {"accepted", "r1", AcceptOf},
      {"declined", "r2", DeclineOf},
  };
  Settings.Money[EnergyResource] = 2;
  for (const Case& c : cases) {
    // The service still holds a request until its deletion there has gone through.
    const std::string pending = R"({"data": [{"id": ")" + std::string(c.Id) +
                                R"(", "from": {"id": "17"}, "to": {"id": "42"}, "data": "sendenergy"}]})";
    GameRequestStoreInstance.LoadAppRequests(pending);
    Show(GameRequestControl::ReceivedMode);
    Point at = c.Button(0, ReceivedList.top);
    ASSERT_TRUE(Click(at.x, at.y)) << c.Label;
    // The same answer arrives again with the id just handled. The store has to remember answered
    // ids, accepted or declined, or the request would be listed and could be taken twice.
    GameRequestStoreInstance.LoadAppRequests(pending);
    Show(GameRequestControl::ReceivedMode);
    EXPECT_EQ(Listed(), std::vector<std::string>{}) << c.Label;
    // Clicks where the item would be if it had come back; the energy must stay at 3, from 2 plus
    // the one accepted.
    Point again = AcceptOf(0, ReceivedList.top);
    Click(again.x, again.y);
    EXPECT_EQ(GetResource(EnergyResource), 3) << c.Label << ": one energy, from the one request accepted";
  }
}

TEST_F(GameRequestControlTest, WithoutTheNetworkAClickOnlyWarns) {
  RecordingWarningBox boxes;
  GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
  Show(GameRequestControl::ReceivedMode);
  Point accept = AcceptOf(0, ReceivedList.top);
  Point decline = DeclineOf(0, ReceivedList.top);
  EXPECT_FALSE(Click(accept.x, accept.y));
  EXPECT_FALSE(Click(decline.x, decline.y));
  // Each click opens its own box and leaves the request in the store, so it can still be answered
  // later.
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"No connection: Try later", "No connection: Try later"}));
  EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"r1 17 - sendenergy"}));
  EXPECT_EQ(services.Log, CallLog{});
}

TEST_F(GameRequestControlTest, ItemsOutsideTheListTakeNoTouch) {
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  for (int i = 0; i < 6; ++i) {
    GameRequestStoreInstance.AddGameRequest({"r" + std::to_string(i), "17", "", "sendenergy"});
  }
  Show(GameRequestControl::ReceivedMode);
  // This point is at y = 640, inside the sixth item's button but below the list's bottom at 500,
  // so testing the button's rectangle alone would let the click through.
  Point hidden = AcceptOf(5, ReceivedList.top);
  EXPECT_FALSE(Click(hidden.x, hidden.y)) << "the sixth item lies below a list of four";
  list.Frozen = true;
  Point shown = AcceptOf(0, ReceivedList.top);
  EXPECT_FALSE(Click(shown.x, shown.y)) << "a frozen list is under a dialog";
  EXPECT_EQ(GameRequestStoreInstance.Requests.size(), 6u);
}

TEST_F(GameRequestControlTest, TheAcceptButtonShowsWhatItWillDo) {
  for (const char* name : {"button_send_energy.png", "button_send_energy_hl.png", "button_send_energy_gray.png",
                           "button_ask_energy.png", "button_ask_energy_hl.png", "button_ask_energy_gray.png"}) {
    TextureManagerInstance.GetOrCreateTexture(name);
  }
  // Only the ask timer of 23 runs, which turns the last case grey. Its highlighted picture is grey
  // as well, so a press does not make the button look usable.
  PlayerRegistryInstance.FindFriend("23")->RestartRequestTimer(AskEnergyRequest);
  struct Case {
    const char* Label;
    GameRequest Request;
    int Mode;
    const char* Normal;
    const char* Highlighted;
  };
  const Case cases[] = {
      {"a friend asks", {"r1", "17", "", "askenergy"}, 0, "button_send_energy.png", "button_send_energy_hl.png"},
      {"a friend sends", {"r2", "17", "", "sendenergy"}, 0, "button_ask_energy.png", "button_ask_energy_hl.png"},
      {"an ask", {"", "42", "17", "askenergy"}, 1, "button_ask_energy.png", "button_ask_energy_hl.png"},
      {"an ask too soon", {"", "42", "23", "askenergy"}, 1, "button_ask_energy_gray.png", "button_ask_energy_gray.png"},
  };
  for (const Case& c : cases) {
    // Leaves one entry per case, so Items[0] is the one under test.
    GameRequestStoreInstance.ClearGameRequests();
    GameRequestStoreInstance.AddGameRequest(c.Request);
    Show(c.Mode);
    ASSERT_EQ(list.Items.size(), 1u) << c.Label;
    const Button& accept = *list.Items[0]->AcceptButton;
    EXPECT_EQ(accept.NormalTexture->Name, c.Normal) << c.Label;
    EXPECT_EQ(accept.HighlightedTexture->Name, c.Highlighted) << c.Label;
  }
}

TEST_F(GameRequestControlTest, SendingToAllAsksEveryFriendWhoseCooldownIsOver) {
  PlayerRegistryInstance.FindFriend("23")->RestartRequestTimer(AskEnergyRequest);
  LocalizationInstance.SetText("askenergy_request_title", u"Energy?");
  LocalizationInstance.SetText("askenergy_request_message", u"Please");
  GameRequestStoreInstance.LoadAppRequests("");
  Show(GameRequestControl::FriendAskMode);
  list.SendToAll();
  // One call carries all the ids, in the order of the list: 31 with 20 comes before 17 with 10,
  // and 23 is left out because its timer runs. The single call also logs a single event.
  EXPECT_EQ(services.Log, CallLog{"fb request [31,17] Energy? / Please askenergy"});
  EXPECT_FALSE(PlayerRegistryInstance.CanSendGameRequest("17", "askenergy"));
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"init", "text 35 '' ''"}));
  services.Log.clear();
  // The first call restarted the timers of 31 and 17, so now all three friends are waiting.
  list.SendToAll();
  EXPECT_EQ(services.Log, CallLog{}) << "no one left to ask";
}

TEST_F(GameRequestControlTest, AsksToFriendsWhoDoNotPlayAreDrawnAnewWhileVKontakteIsLoggedIn) {
  AddOtherPlayer("vk5");
  // Nothing was put in the store, so the list stays empty until the login; after it, the rebuild
  // itself creates the asks.
  Show(GameRequestControl::OtherAskMode);
  EXPECT_TRUE(list.Items.empty());
  services.VKontakte->LoggedIn = true;
  Show(GameRequestControl::OtherAskMode);
  std::vector<std::string> listed = Listed();
  // Sorted because the test does not rely on the order in which the players are drawn.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"ask vk5", "ask vk9"}));
}

}  // namespace
