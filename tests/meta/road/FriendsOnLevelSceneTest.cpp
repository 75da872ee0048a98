/*
 * Checks the panel of friends on a level: its scroll limits, its drag, the order of its friends
 * and what holds back an energy request. The scroll tests use ShowPanel, which fills the list with
 * blank friends because their number is what matters there. The others use FriendOnLevel, which
 * goes through the player registry and the score table before RefreshFriends builds the list and
 * its buttons. A fixed clock makes the age of a request exact.
 */
#include "meta/road/FriendsOnLevelScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/headless/FakeClock.h"
#include "game/level/LevelNames.h"
#include "social/SocialServices.h"
#include "tests/meta/MapLoopFixture.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

constexpr std::int64_t Now = 1700000000;
constexpr std::int64_t Hour = 3600;
constexpr const char* NoNetwork = "nonetwork_title: nonetwork_message";

class FriendsOnLevelSceneTest : public MapLoopFixture {
 protected:
  void SetUp() override {
    MapLoopFixture::SetUp();
    WriteMenuLayouts();
    // On a tall screen the friends are listed across, here from right to left.
    WriteLayout("friendsonlevel_v", {"fol_mount - 128 1360 1408 1530", "rect_fol_friend1 - 410 1370 590 1520",
                                     "rect_fol_friend2 - 210 1370 390 1520"});
    Clock.Set(Now);
    GameClock = &Clock;
  }

  void ShowPanel(int width, int height, int friends) {
    Start(width, height);
    Panel.LoadLayout(true);
    Panel.Friends.assign(static_cast<std::size_t>(friends), {});
  }

  // A friend who played level 1, with the panel listing them.
  Player& FriendOnLevel() {
    // RefreshFriends lists the scores of CurrentLevelId, so the score and the level are set before
    // it runs. The registry owns the player, and the returned reference lasts until ClearPlayers.
    InstallSocialHooks();
    Start();
    auto record = std::make_unique<Player>();
    record->Id = "friend7";
    Player* friendPlayer = PlayerRegistryInstance.AddPlayer(std::move(record), true);
    LevelScoreTable.RecordScore("friend7", LevelFileName(1), 500);
    CurrentLevelId = {1, 0};
    Panel.LoadLayout(true);
    Panel.RefreshFriends();
    return *friendPlayer;
  }

  void ResetForNextCase() {
    // The next case adds friend7 again, so the old player with its request time, its score and the
    // panel's buttons go first.
    PlayerRegistryInstance.ClearPlayers();
    LevelScoreTable = ScoreTable();
    Panel = FriendsOnLevelScene();
  }

  FakeClock Clock;
  FriendsOnLevelScene Panel;
};

}  // namespace

TEST_F(FriendsOnLevelSceneTest, ThePanelScrollsOverTheFriendsBeyondTheFirstThree) {
  struct Case {
    int Width;
    int Height;
    int Friends;
    Point Asked;
    Point Clamped;
    bool Back;
    bool Forward;
    const char* Label;
  };
  // Three friends are visible, so five leave 2 x 200 = 400 to scroll. On the tall screen the
  // second friend stands left of the first, which makes the offset positive, and half scale makes
  // it 2 x 100 = 200.
  const Case cases[] = {
      {1536, 1536, 3, {0, -500}, {0, 0}, false, false, "three friends fit"},
      {1536, 1536, 5, {0, -500}, {0, -400}, true, false, "two friend spacings of 200 at most"},
      {1536, 1536, 5, {0, 50}, {0, 0}, false, true, "not before the first"},
      {1536, 1536, 5, {0, -100}, {0, -100}, true, true, "in between"},
      {768, 1024, 5, {500, 0}, {200, 0}, true, false, "listed the other way: the bounds are ordered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    ShowPanel(c.Width, c.Height, c.Friends);
    Panel.ScrollOffset = c.Asked;
    Panel.ClampScroll();
    EXPECT_EQ(c.Clamped.x, Panel.ScrollOffset.x);
    EXPECT_EQ(c.Clamped.y, Panel.ScrollOffset.y);
    EXPECT_EQ(c.Back, Panel.CanScrollBack);
    EXPECT_EQ(c.Forward, Panel.CanScrollForward);
  }
}

TEST_F(FriendsOnLevelSceneTest, ADragInsideThePanelScrollsItAlongItsOneAxis) {
  ShowPanel(1536, 1536, 5);
  Panel.OnTouchDown(1478, 800);
  EXPECT_TRUE(Panel.Dragging);
  Panel.OnTouchMove(1400, 700);
  EXPECT_EQ(0, Panel.ScrollOffset.x) << "a wide screen lists the friends downwards";
  EXPECT_EQ(-100, Panel.ScrollOffset.y);
  EXPECT_TRUE(Panel.Moved);
  Panel.OnTouchUp(1400, 700);
  EXPECT_FALSE(Panel.Dragging);
  Panel.OnTouchDown(700, 800);
  EXPECT_FALSE(Panel.Dragging) << "outside the panel";
}

TEST_F(FriendsOnLevelSceneTest, FriendsAreListedBestFirstWithHiddenRequestButtons) {
  FriendOnLevel();
  auto record = std::make_unique<Player>();
  record->Id = "friend9";
  PlayerRegistryInstance.AddPlayer(std::move(record), true);
  LevelScoreTable.RecordScore("friend9", LevelFileName(1), 900);
  // The highest score belongs to someone who is not in the registry, so it must not enter the
  // list.
  LevelScoreTable.RecordScore("stranger", LevelFileName(1), 2000);
  // The panel already lists friend7; refreshing rebuilds the list, so two friends are expected and
  // not three.
  Panel.RefreshFriends();
  ASSERT_EQ(2u, Panel.Friends.size()) << "only friends who play";
  EXPECT_EQ(900, Panel.Friends[0].Score);
  EXPECT_EQ("friend9", Panel.Friends[0].PlayerId);
  ASSERT_EQ(2u, Panel.EnergyButtons.size());
  EXPECT_FALSE(Panel.EnergyButtons[0]->Visible);
  EXPECT_FALSE(Panel.WakeButtons[1]->Visible);
}

TEST_F(FriendsOnLevelSceneTest, ARequestWaitsForItsCooldownAndThenForTheNetwork) {
  struct Case {
    std::int64_t SentAgo;
    std::vector<std::string> Boxes;
    const char* Label;
  };
  // The empty box list shows that the cooldown comes before the network: a request still held
  // never reaches the check that would warn.
  const Case cases[] = {
      {-1, {NoNetwork}, "never sent: the network check refuses"},
      {Hour / 2, {}, "sent half an hour ago: the cooldown of an hour holds it"},
      {2 * Hour, {NoNetwork}, "sent two hours ago: the network check refuses"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    ResetForNextCase();
    RecordingWarningBox boxes;
    RecordingAnalytics analytics;
    Player& friendPlayer = FriendOnLevel();
    // A SentAgo of -1 leaves no timer at all, as for a friend never asked; half an hour gives Now
    // - 1800.
    if (c.SentAgo >= 0) friendPlayer.RequestTimers.push_back({SendEnergyRequest, {Now - c.SentAgo, 0}});
    Button& energy = *Panel.EnergyButtons[0];
    // RefreshFriends leaves the button hidden, so it is shown by hand for the tap to reach it.
    energy.Visible = true;
    Panel.OnTouchDown(energy.CenterX, energy.CenterY);
    Panel.OnTouchUp(energy.CenterX, energy.CenterY);
    EXPECT_EQ(c.Boxes, boxes.Boxes);
    EXPECT_TRUE(analytics.Events.empty()) << "nothing was sent";
  }
}
