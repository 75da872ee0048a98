/*
 * Drives the messages scene through its real buttons and frames, over the real request store and
 * player registry, with the clients and the server replaced by fakes. A test puts requests or ask
 * entries into the store, opens the scene on a tab, clicks or runs frames, and then reads the
 * listed entries, the button states, the drawn output or the call log. The fakes are attached in
 * just those tests that need a client, so the others show the scene with nobody to talk to.
 */
#include "social/messages/MessagesScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"
#include "social/requests/GameRequestControl.h"
#include "tests/meta/MenuSceneFixture.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/social/support/TestPlayers.h"
#include "tests/support/DrawnTexts.h"

namespace {

// The user 42 with two friends who play and one who does not.
class MessagesSceneTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    InstallSocialHooks();
    InstallMetaServices();
    LoadPlayers();
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    AddPlayingFriend("17", 10);
    AddPlayingFriend("23", 30);
    AddNotPlayingFriend("vk9");
  }

  void Receive(const std::string& id, const std::string& from, const std::string& kind) {
    GameRequestStoreInstance.AddGameRequest({id, from, "", kind});
  }

  // The tab is set before the switch because the scene opens on whatever OpeningTab holds by then.
  // A failed ASSERT leaves this helper alone, and the calling test runs on.
  void OpenScene(int tab) {
    Scene.OpeningTab = tab;
    Scene.SwitchTo();
    Settle();
    ASSERT_EQ(CurrentScene, &Scene);
  }

  long Count(const std::string& line) const { return std::count(Log().begin(), Log().end(), line); }
  // Returns a reference, so without attached services it needs a lasting empty log to refer to.
  // Count then gives 0 instead of reaching through a null pointer.
  const CallLog& Log() const { return Services ? Services->Log : Empty; }

  // Gives the rows in display order. An entry with an empty id is an ask still to be sent, so it
  // is named by its addressee: "ask 23" against "r1" for a received request.
  std::vector<std::string> Listed() const {
    std::vector<std::string> lines;
    for (const auto& item : Scene.RequestList->Items) {
      lines.push_back(item->Request->Id.empty() ? "ask " + item->Request->To : item->Request->Id);
    }
    return lines;
  }

  // Null until a test attaches the fakes. Creating them midway, as the button tests do, plays a
  // client that turns up while the scene is already open.
  std::unique_ptr<AttachedServices> Services;
  CallLog Empty;
  RecordingWarningBox Boxes;
  MessagesScene& Scene = MessagesSceneInstance;
};

TEST_F(MessagesSceneTest, TheOpeningTabIsTheReceivedOneOnlyWhenARequestCame) {
  GameRequestStoreInstance.AddAskEntriesForFriends();
  Scene.SelectOpeningTab();
  EXPECT_EQ(Scene.OpeningTab, MessagesScene::AskTab) << "asks to send are no received requests";
  Receive("r1", "17", "sendenergy");
  Scene.SelectOpeningTab();
  EXPECT_EQ(Scene.OpeningTab, MessagesScene::ReceivedTab);
}

// The store holds all three sorts at once, so each tab has to filter. Friend 23 with score 30
// comes before 17 with 10, and vk9, who does not play, appears under Invite and not under Ask.
TEST_F(MessagesSceneTest, TheTabsListTheirOwnEntries) {
  Receive("r1", "17", "sendenergy");
  GameRequestStoreInstance.AddAskEntriesForFriends();
  GameRequestStoreInstance.AddAskEntry("42", "vk9");
  OpenScene(MessagesScene::ReceivedTab);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"r1"}));
  Click(Scene.Tab2Button);
  EXPECT_EQ(Scene.OpeningTab, MessagesScene::AskTab);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"ask 23", "ask 17"})) << "best score first";
  Click(Scene.Tab3Button);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"ask vk9"}));
  Click(Scene.Tab1Button);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"r1"}));
}

// Without its word a tab is a blank card, and the two not open are nothing but a place to click.
TEST_F(MessagesSceneTest, EveryTabCarriesItsOwnWordWhicheverIsOpen) {
  GameRequestStoreInstance.AddAskEntriesForFriends();
  DrawnTexts drawn(*Renderer);
  for (int open = MessagesScene::ReceivedTab; open <= MessagesScene::InviteTab; ++open) {
    SCOPED_TRACE("tab " + std::to_string(open) + " open");
    OpenScene(open);
    drawn.Clear();
    Draw();
    std::vector<std::u16string> words;
    std::vector<int> sizes;
    for (const Button* tab : {Scene.Tab1Button, Scene.Tab2Button, Scene.Tab3Button}) {
      ASSERT_NE(tab, nullptr);
      // Buttons are kept as centre and size, so the edges are half the size to either side of the
      // centre.
      Rect place{tab->CenterX - tab->Width / 2, tab->CenterY - tab->Height / 2, tab->CenterX + tab->Width / 2,
                 tab->CenterY + tab->Height / 2};
      for (const DrawnTexts::Text& text : drawn.Texts()) {
        const Rect& ink = text.Ink;
        // The ink has to lie wholly inside the tab. The left < right test drops texts that left no
        // ink, which could otherwise be counted as a word.
        bool onTab = ink.left < ink.right && ink.left >= place.left && ink.right <= place.right && ink.top >= place.top &&
                     ink.bottom <= place.bottom;
        if (!onTab) continue;
        words.push_back(text.Words);
        sizes.push_back(text.PixelSize);
      }
    }
    ASSERT_EQ(words.size(), 3u) << "one word on each tab";
    EXPECT_EQ(words, (std::vector<std::u16string>{u"Received", u"Ask", u"Invite"}));
    EXPECT_EQ(sizes[0], sizes[1]) << "at one size";
    EXPECT_EQ(sizes[1], sizes[2]) << "at one size";
    // The scene is closed and both scene pointers are cleared so that the next round opens it
    // afresh on another tab rather than switching to a scene that is already current.
    Scene.Close(false);
    CurrentScene = PendingScene = nullptr;
  }
}

TEST_F(MessagesSceneTest, TheFirstUpdateRefreshesAtOnceThenEveryFifteenSeconds) {
  Services = std::make_unique<AttachedServices>();
  OpenScene(MessagesScene::ReceivedTab);
  EXPECT_EQ(Count("fb app requests"), 1);
  EXPECT_EQ(Count("server :456/request/all/42"), 1);
  // 15000 ms is 937.5 frames of 16 ms: the next refresh comes with frame 938.
  RunFrames(936);
  EXPECT_EQ(Count("fb app requests"), 1);
  // 936 frames make 14976 ms, 24 ms short of the interval. Two more bring it to 15008 ms and over
  // the edge.
  RunFrames(2);
  EXPECT_EQ(Count("fb app requests"), 2);
}

TEST_F(MessagesSceneTest, ARequestArrivingWhileTheReceivedTabIsShownIsListedAtTheNextUpdate) {
  Receive("r1", "17", "sendenergy");
  OpenScene(MessagesScene::ReceivedTab);
  ASSERT_EQ(Scene.KnownRequestCount, 1);
  // Goes straight into the store while the scene is open, so the scene has to notice the change by
  // itself. One frame is enough, with no click and no wait for the 15 second refresh.
  Receive("r2", "23", "askenergy");
  RunFrames(1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(Scene.KnownRequestCount, 2);
}

TEST_F(MessagesSceneTest, AskAllAndInviteShowOnlyWithTheirClientLoggedIn) {
  GameRequestStoreInstance.AddAskEntriesForFriends();
  OpenScene(MessagesScene::AskTab);
  EXPECT_FALSE(Scene.AskAllButton->Visible) << "opening straight on the tab shows neither";
  Click(Scene.Tab2Button);
  EXPECT_FALSE(Scene.AskAllButton->Visible) << "no client";
  // The tab is clicked again after each change of login, because the click is what works out anew
  // which of the two buttons shows.
  Services = std::make_unique<AttachedServices>();
  Services->Facebook->LoggedIn = true;
  Click(Scene.Tab2Button);
  EXPECT_TRUE(Scene.AskAllButton->Visible);
  EXPECT_FALSE(Scene.InviteButton->Visible);
  Click(Scene.Tab3Button);
  EXPECT_FALSE(Scene.AskAllButton->Visible);
  EXPECT_TRUE(Scene.InviteButton->Visible);
  Click(Scene.InviteButton);
  EXPECT_EQ(Count("fb invite"), 1);
  Services->VKontakte->LoggedIn = true;
  Click(Scene.Tab3Button);
  EXPECT_FALSE(Scene.InviteButton->Visible) << "a VKontakte login hides the invitation";
}

TEST_F(MessagesSceneTest, AskAllIsGreyAndIgnoredWhileNoListedFriendCanBeAskedNow) {
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  Services = std::make_unique<AttachedServices>();
  Services->Facebook->LoggedIn = true;
  GameRequestStoreInstance.AddAskEntriesForFriends();
  // Both friends on the Ask tab get a running cooldown, which leaves nobody to ask. A single
  // friend without one would be enough to make the button live.
  PlayerRegistryInstance.RestartRequestTimers({"17", "23"}, AskEnergyRequest);
  OpenScene(MessagesScene::AskTab);
  Click(Scene.Tab2Button);
  // AnySendable and the button's picture are brought up to date in the scene's update, so a frame
  // has to run before they are read, here and again after the clock moves.
  RunFrames(1);
  EXPECT_FALSE(Scene.AnySendable);
  EXPECT_EQ(TextureName(Scene.AskAllButton->NormalTexture), "button_ask_energy_gray.png");
  std::size_t before = Services->Log.size();
  Click(Scene.AskAllButton);
  EXPECT_EQ(Services->Log.size(), before) << "nothing is sent";
  // A day later the cooldowns have run out.
  Clock.Set(Start + 86400);
  RunFrames(1);
  EXPECT_TRUE(Scene.AnySendable);
  EXPECT_EQ(TextureName(Scene.AskAllButton->NormalTexture), "button_ask_energy.png");
  Click(Scene.AskAllButton);
  EXPECT_GT(Services->Log.size(), before);
}

// There is no network layer here, while the client is logged in and no friend has a cooldown, so
// the network check is the one thing that can stop the click. It has to come before the timers
// restart, or the friends would be blocked for an ask that never left.
TEST_F(MessagesSceneTest, AskAllWithoutTheNetworkOnlyWarns) {
  LocalizationInstance.SetText("nonetwork_title", u"No connection");
  LocalizationInstance.SetText("nonetwork_message", u"Try later");
  Services = std::make_unique<AttachedServices>();
  Services->Facebook->LoggedIn = true;
  GameRequestStoreInstance.AddAskEntriesForFriends();
  OpenScene(MessagesScene::AskTab);
  Click(Scene.Tab2Button);
  RunFrames(1);
  ASSERT_TRUE(Scene.AnySendable);
  Click(Scene.AskAllButton);
  EXPECT_EQ(Boxes.Boxes, (std::vector<std::string>{"No connection: Try later"}));
  EXPECT_EQ(std::count_if(Log().begin(), Log().end(), [](const std::string& line) { return line.starts_with("fb request"); }),
            0);
  EXPECT_TRUE(PlayerRegistryInstance.CanSendGameRequest("17", "askenergy")) << "no cooldown for an ask never sent";
}

TEST_F(MessagesSceneTest, WithNothingAttachedTheSceneShowsTheStoreAndAsksNoOne) {
  Receive("r1", "17", "sendenergy");
  // No player is registered under this sender. The request still gets its row, which is why two
  // list mounts are expected below.
  Receive("r2", "nobody", "askenergy");
  OpenScene(MessagesScene::ReceivedTab);
  RunFrames(2);
  Draw();
  std::vector<std::string> drawn = DrawnTextures();
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "mount_list.png"), 2);
  EXPECT_LT(FirstDraw("avatar.png"), static_cast<long>(Renderer->Draws.size())) << "the default picture";
  Click(Scene.CloseButton);
  EXPECT_TRUE(Boxes.Boxes.empty());
}

TEST_F(MessagesSceneTest, AMissingPictureIsAskedForOncePerPlayer) {
  Services = std::make_unique<AttachedServices>();
  Receive("r1", "17", "sendenergy");
  Receive("r2", "17", "askenergy");
  OpenScene(MessagesScene::ReceivedTab);
  // Two rows over three frames give six occasions to ask for the same picture. The single log line
  // shows that the asking is remembered per player and not per row or per draw.
  for (int frame = 0; frame < 3; ++frame) Draw();
  EXPECT_EQ(Count("fb picture 17 200"), 1);
}

}  // namespace
