/*
 * Drives the booster selection by taps at screen positions and checks what its slots offer, which
 * picks hold and when they are paid for. The fixture writes layouts, images and levels, starts the
 * game and sets prices and lists; a test then adjusts money or lists, calls OpenFor and taps.
 * Tapping a slot only marks a pick, and tapping play only requests the next scene: gold, boosters
 * and the refill timer change in the frames that carry out the hand-over, so tests run frames
 * before checking them. Money and the scene live on between the rounds of a loop, so rounds set up
 * what they need.
 */
#include "meta/road/SelectBoosterScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/gui/StateButton.h"
#include "game/GameServices.h"
#include "game/level/LevelMode.h"
#include "game/state/BoosterRefillTimers.h"
#include "meta/MetaServices.h"
#include "tests/engine/gui/JournalScene.h"
#include "tests/meta/MapLoopFixture.h"
#include "tests/social/support/FakeServices.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

// The ids have to match the level files SetUp writes, and OpenFor looks for its level in this pack
// alone.
constexpr const char* SelectionPacks = R"(
<LevelPack>
{
   Name=stage01
   Type=0
   Levels={3, 4, 5, 6, 7, 8}
}
)";

// Slot centres on the 1536-pixel screen.
constexpr Point FirstSlot{448, 880};
constexpr Point SecondSlot{768, 880};
// A screen position, unlike SelectBoosterScene::FriendSlot, which is the slot's index; the tests
// use both, so the qualifier matters.
constexpr Point FriendSlot{1088, 880};
// This and the other positions follow from the rectangles in SetUp: play spans 544 to 992 and 1182
// to 1342, which gives the centre 768, 1262. Move a rectangle and its point has to move with it.
constexpr Point PlayButton{768, 1262};
constexpr Point CloseButton{1364, 214};
constexpr Point InfoButton{1262, 880};

class SelectBoosterSceneTest : public MapLoopFixture {
 protected:
  void SetUp() override {
    MapLoopFixture::SetUp();
    WriteMenuLayouts();
    // Booster 0 gets a picture as well, because a slot with nothing to offer shows booster0.png.
    std::vector<std::string> images = {"play.png", "info.png", "balloon.png"};
    for (int id = 0; id <= 16; ++id) {
      images.push_back("booster" + std::to_string(id) + ".png");
      images.push_back("booster" + std::to_string(id) + "_hl.png");
    }
    WriteImages(images);
    WriteLayout("selectbooster", {"rect_booster1 - 352 784 544 976", "rect_booster2 - 672 784 864 976",
                                  "rect_booster3 - 992 784 1184 976", "button_play play.png 544 1182 992 1342",
                                  "button_play_hl play.png 544 1182 992 1342",
                                  "booster_info_button info.png 1216 834 1308 926",
                                  "booster_info_button_hl info.png 1216 834 1308 926",
                                  "ls_tutorial_mount balloon.png 151 372 1175 756",
                                  "rect_booster_mount_1 - 338 770 558 990"});
    // Every level starts as a score goal; tests about other goals write the file again before they
    // open the selection.
    for (int level = 3; level <= 8; ++level) WriteLevel(level, ScoreGoal, 100, 200, 300);
    Start();
    LoadPacks(SelectionPacks);
    // Indexed by booster id, so 1 costs 30, 3 costs 35, 8 costs 40 and 13 costs 45. The gold
    // amounts expected in the tests are sums of these entries.
    GameplaySettings.BoosterPrice = {0, 30, 30, 35, 25, 40, 35, 120, 40, 50, 35, 45, 30, 45, 40, 0, 35};
    GameplaySettings.BoosterSet1 = {1, 3};
    GameplaySettings.BoosterSet2 = {8, 13};
    // The two tutorial levels bound the offers: below 4 the paid slots are empty, at 4 the first
    // slot holds a free booster, and from 8 on the friends' slot can open.
    GameplaySettings.FirstBoosterTutorialLevel = 4;
    GameplaySettings.BoosterFromFriendsTutorialLevel = 8;
  }

  // Opens the selection for a level that already has the given number of tries. Set money and
  // booster lists before the call when the opening itself should see them. A level missing from
  // the first pack leaves the tries unset without any failure.
  void OpenFor(int level, int tries = 0) {
    for (LevelEntry& entry : LevelPacks.Packs.front().Levels) {
      if (entry.Id == level) entry.Tries = tries;
    }
    // As the game goes: from the map, which the selection closes into when it was shown.
    if (CurrentScene == &Scene) {
      GameHandOvers->OpenMapScene();
      Frames(3);
    }
    // Set after the detour over the map and before the opening, so that the selection opens for
    // this level.
    CurrentLevelId = {level, 0};
    if (CurrentScene) {
      GameHandOvers->OpenBoosterSelection();
      Frames(3);
    } else {
      Show(Scene);
    }
    // A failed assertion returns from this helper only, so the calling test still runs on.
    ASSERT_EQ(&Scene, CurrentScene);
  }

  // Gives an empty string when the slot has no button or the button no texture, so a missing
  // picture shows up as a failed comparison instead of a crash.
  std::string SlotPicture(int slot) const {
    const Texture* picture = Scene.SlotButtons[slot] ? Scene.SlotButtons[slot]->NormalTexture : nullptr;
    return picture ? picture->Name : "";
  }

  // In slot order: the two paid slots, then the friends' booster.
  std::vector<bool> SlotsOn() const { return {Scene.IsSlotOn(0), Scene.IsSlotOn(1), Scene.IsSlotOn(2)}; }

  // What the player's picks logged, without the level's own events.
  static std::vector<std::string> PurchaseEvents(const RecordingAnalytics& analytics) {
    std::vector<std::string> purchases;
    for (const std::string& event : analytics.Events) {
      // The first prefix lets through each values event whose number begins with 2, such as 23 and
      // 26. The space after 51 keeps longer numbers such as 510 out.
      bool purchase = event.rfind("values 2", 0) == 0 || event.rfind("event 51 ", 0) == 0;
      if (purchase) purchases.push_back(event);
    }
    return purchases;
  }

  // A reference to the one global scene, not a fresh object for each test, so a clean selection
  // has to come from opening it.
  SelectBoosterScene& Scene = SelectBoosterSceneInstance;
};

}  // namespace

TEST_F(SelectBoosterSceneTest, PaidSlotsOfferTheirListsByTheTriesFromTheTutorialLevelOn) {
  struct Case {
    int Level;
    int Tries;
    BoosterOffer First;
    BoosterOffer Second;
    const char* Label;
  };
  // With two boosters in a list the tries pick the entry in turn: 0 gives the first, 1 the second,
  // 2 the first again. Booster 12 is listed at 30 gold but costs 0 as the tutorial offer, so the
  // price here does not come from the price list.
  const Case cases[] = {
      {3, 0, {0, 0, 1}, {0, 0, 1}, "below the tutorial level: nothing"},
      {4, 0, {12, 0, 1}, {0, 0, 1}, "the tutorial level: the free tutorial booster"},
      {5, 0, {1, 30, 1}, {8, 40, 1}, "above it: the first of each list"},
      {5, 1, {3, 35, 1}, {13, 45, 1}, "the next try: the next of each list"},
      {5, 2, {1, 30, 1}, {8, 40, 1}, "the lists start again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    OpenFor(c.Level, c.Tries);
    BoosterOffer first = Scene.SlotOffer(0);
    BoosterOffer second = Scene.SlotOffer(1);
    EXPECT_EQ(c.First.Id, first.Id);
    EXPECT_EQ(c.First.Price, first.Price);
    EXPECT_EQ(c.Second.Id, second.Id);
    EXPECT_EQ(c.Second.Price, second.Price);
    EXPECT_EQ(1, first.Currency) << "gold";
    EXPECT_EQ("booster" + std::to_string(c.First.Id) + ".png", SlotPicture(0));
    EXPECT_EQ("booster" + std::to_string(c.Second.Id) + ".png", SlotPicture(1));
  }
}

TEST_F(SelectBoosterSceneTest, AnEmptyFirstListOffersNothingInTheFirstSlot) {
  GameplaySettings.BoosterSet1 = {};
  OpenFor(5);
  EXPECT_EQ(0, Scene.SlotOffer(0).Id);
  // The empty first list must not disturb the second, which still offers its own first entry.
  EXPECT_EQ(8, Scene.SlotOffer(1).Id);
  Tap(FirstSlot.x, FirstSlot.y);
  EXPECT_FALSE(Scene.IsSlotOn(0)) << "a slot offering nothing cannot stay on";
}

TEST_F(SelectBoosterSceneTest, APickThePlayerCannotAffordSwitchesItselfOffAgain) {
  Settings.Money[GoldResource] = 50;
  OpenFor(5);
  Tap(FirstSlot.x, FirstSlot.y);
  // The second pick is measured against what the first leaves: 50 less 30 is 20, too little for
  // 40. The earlier pick stays on, and the refused one does not take over the description.
  Tap(SecondSlot.x, SecondSlot.y);
  EXPECT_EQ((std::vector<bool>{true, false, false}), SlotsOn()) << "30 and 40 gold are more than 50";
  EXPECT_EQ((ResourceAmounts{0, 30, 0, 0}), Scene.GetSelectionCost()) << "the panel shows the gold less this";
  EXPECT_EQ(0, Scene.DescribedSlot);
  EXPECT_EQ(50, Settings.Money[GoldResource]) << "choosing pays nothing";
}

TEST_F(SelectBoosterSceneTest, TheFriendsBoosterOnlyOnTheScoreTileAndCollectGoalsFromItsLevelOn) {
  // Paid boosters that act under every goal: the chain score and the obstacles' pace.
  GameplaySettings.BoosterSet1 = {14};
  GameplaySettings.BoosterSet2 = {16};
  struct Case {
    int Mode;
    int Level;
    bool Open;
  };
  const Case cases[] = {{ScoreGoal, 8, true}, {TileLayersGoal, 8, true}, {CollectGoal, 8, true},
                        {ClearChipsGoal, 8, false}, {MemoryGoal, 8, false}, {ScoreGoal, 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.Mode) + ", level " + std::to_string(c.Level));
    // Rewritten before the opening because the goal decides whether the friends' slot is open. The
    // last case keeps an allowed goal but sits one level below the threshold of 8.
    WriteLevel(c.Level, c.Mode, 100, 200, 300);
    Settings.Money[FriendBoosterResource] = 1;
    OpenFor(c.Level);
    EXPECT_EQ(c.Open, Scene.IsFriendBoosterSlotOpen());
    Tap(FriendSlot.x, FriendSlot.y);
    EXPECT_EQ(c.Open, Scene.IsSlotOn(SelectBoosterScene::FriendSlot));
    // The offered boosters do not depend on what is switched on: 14 and 16 are listed although
    // neither slot is tapped. The friends' booster comes last.
    std::vector<int> expected = {14, 16};
    if (c.Open) expected.push_back(15);
    EXPECT_EQ(expected, Scene.GetOfferedBoosters());
  }
}

// The clear-the-chips goals earn no bonus and place none at the start: a booster that works only
// through those is not sold there, one that changes the chain score still is.
TEST_F(SelectBoosterSceneTest, APaidSlotStaysEmptyWhereItsBoosterWouldChangeNothing) {
  // Each test that taps play installs these services first.
  InstallMetaServices();
  GameplaySettings.BoosterSet1 = {1};
  GameplaySettings.BoosterSet2 = {14};
  struct Case {
    int Mode;
    int First;
    std::vector<int> Taken;
    int GoldLeft;
  };
  // Both boosters cost 30 + 40, leaving 430 of 500 gold; where the first slot is empty only the 40
  // is paid, leaving 460.
  const Case cases[] = {{ScoreGoal, 1, {1, 14}, 430},
                        {TileLayersGoal, 1, {1, 14}, 430},
                        {CollectGoal, 1, {1, 14}, 430},
                        {ClearChipsGoal, 0, {14}, 460},
                        {MemoryGoal, 0, {14}, 460}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.Mode));
    WriteLevel(5, c.Mode, 100, 200, 300);
    // Filled up in each round, since the round before spent gold on its picks. Gold is the second
    // entry, energy the third and the friends' booster the fourth.
    Settings.Money = {0, 500, 5, 0};
    OpenFor(5);
    EXPECT_EQ(c.First, Scene.SlotOffer(0).Id);
    EXPECT_EQ("booster" + std::to_string(c.First) + ".png", SlotPicture(0));
    Tap(FirstSlot.x, FirstSlot.y);
    Tap(SecondSlot.x, SecondSlot.y);
    // The first slot is tapped in every case, but the tap holds only where there is a booster to
    // choose.
    EXPECT_EQ((std::vector<bool>{c.First != 0, true, false}), SlotsOn());
    Tap(PlayButton.x, PlayButton.y);
    Frames(4);
    EXPECT_EQ(c.Taken, CurrentLevel.Session.Boosters);
    EXPECT_EQ(c.GoldLeft, Settings.Money[GoldResource]);
  }
}

TEST_F(SelectBoosterSceneTest, WithoutAFriendsBoosterItsSlotCannotStayOn) {
  OpenFor(8);
  // Taken away after the opening, because opening with none would top it up to one and the slot
  // would then stay on.
  Settings.Money[FriendBoosterResource] = 0;
  Tap(FriendSlot.x, FriendSlot.y);
  EXPECT_FALSE(Scene.IsSlotOn(SelectBoosterScene::FriendSlot));
}

TEST_F(SelectBoosterSceneTest, OpeningTopsUpTheFriendsBoosterAndStartsWithNothingChosen) {
  Settings.Money[FriendBoosterResource] = 0;
  OpenFor(8);
  EXPECT_EQ(1, Settings.Money[FriendBoosterResource]) << "none owned and none coming back";
  EXPECT_EQ((std::vector<bool>{false, false, false}), SlotsOn());
  EXPECT_EQ(SelectBoosterScene::NoSlot, Scene.DescribedSlot);
}

TEST_F(SelectBoosterSceneTest, CloseWithoutPlayPaysNothingAndTakesNoBooster) {
  RecordingAnalytics analytics;
  Settings.Money[GoldResource] = 500;
  OpenFor(5);
  Tap(FirstSlot.x, FirstSlot.y);
  Tap(SecondSlot.x, SecondSlot.y);
  Tap(1364, 214);
  // The tap only asks for the map; the frames below make the switch.
  EXPECT_EQ(&MapSceneInstance, PendingScene) << "close goes back to the map";
  Frames(4);
  EXPECT_EQ(&MapSceneInstance, CurrentScene);
  EXPECT_EQ(500, Settings.Money[GoldResource]);
  EXPECT_EQ((std::array<int, ResourceKindCount>{}), StatisticsInstance.MoneySpent);
  EXPECT_TRUE(CurrentLevel.Session.Boosters.empty());
  EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(SelectBoosterSceneTest, PlayPaysForThePicksAsTheSelectionGivesWayToTheLevel) {
  InstallMetaServices();
  RecordingAnalytics analytics;
  Settings.Money = {0, 500, 5, 1};
  OpenFor(8);
  // With no tries used, the slots offer the first entries, boosters 1 and 8, for 30 and 40 gold.
  Tap(FirstSlot.x, FirstSlot.y);
  Tap(SecondSlot.x, SecondSlot.y);
  Tap(FriendSlot.x, FriendSlot.y);
  Tap(PlayButton.x, PlayButton.y);
  EXPECT_EQ(500, Settings.Money[GoldResource]) << "nothing is paid before the selection closes";
  Frames(4);
  EXPECT_NE(&Scene, CurrentScene);
  EXPECT_EQ(430, Settings.Money[GoldResource]) << "30 and 40 gold";
  EXPECT_EQ(0, Settings.Money[FriendBoosterResource]);
  EXPECT_EQ(70, StatisticsInstance.MoneySpent[GoldResource]);
  EXPECT_EQ(1, StatisticsInstance.MoneySpent[FriendBoosterResource]);
  EXPECT_EQ((std::vector<int>{1, 8, 15}), CurrentLevel.Session.Boosters);
  // Each paid pick logs a pair of values events, in slot order, and the friends' booster adds a
  // single event at the end.
  EXPECT_EQ((std::vector<std::string>{"values 26 {8, 101, 150}", "values 23 {8, 101, 150}",
                                      "values 26 {8, 108, 200}", "values 23 {8, 108, 200}", "event 51 8 0"}),
            PurchaseEvents(analytics));
  EXPECT_EQ(1u, BoosterFromFriendsRefillTimers.size()) << "the last friends' booster starts coming back";
  std::string saved = Folders.ReadText("settings.txt", true);
  EXPECT_NE(std::string::npos, saved.find("Money={ 0, 430, 4, 0 }")) << "the level took its energy too\n" << saved;
  EXPECT_NE(std::string::npos, saved.find("<BoosterFromFriendsRefillTimer>")) << "the timer is saved with it";
}

TEST_F(SelectBoosterSceneTest, ItRemindsThePlayerToComeBackAndOfTheFriendsBoosterOnItsWay) {
  InstallMetaServices();
  AttachedNotifications notifications(2208988800);
  Settings.Money = {0, 500, 5, 1};
  OpenFor(8);
  // The whole log is compared, so opening may schedule nothing else: one reminder after 86400
  // seconds, a day, and one after 172800, two days.
  EXPECT_EQ((CallLog{"notifications query", notifications.Scheduled("ping1", 86400),
                     notifications.Scheduled("ping2", 172800)}),
            notifications.Log);
  // Cleared so that the count below sees only what playing schedules.
  notifications.Log.clear();
  Tap(FriendSlot.x, FriendSlot.y);
  Tap(PlayButton.x, PlayButton.y);
  Frames(4);
  ASSERT_EQ(1u, BoosterFromFriendsRefillTimers.size());
  // The delay is read from the running timer rather than written as a number, so the check holds
  // for whatever refill time is set. Other notifications may be logged beside it, hence the count
  // instead of a comparison of the whole log.
  std::int64_t back = MaxBoosterRefillSecondsLeft();
  EXPECT_GT(back, 0);
  const CallLog& log = notifications.Log;
  EXPECT_EQ(1, std::count(log.begin(), log.end(), notifications.Scheduled("boosterfull", back)))
      << "the last friends' booster spent: the player hears when it is back";
}

// Clicks before the hand-over: the first answer alone stands. The booster information gives way
// to no level and the level to no information or map, and nothing more is paid or saved.
TEST_F(SelectBoosterSceneTest, TwoClicksBeforeTheHandOverAnswerOnce) {
  struct Case {
    const char* Label;
    Point First;
    Point Second;
    // With 0 both taps arrive before another frame runs; with 1 the selection has begun to fade
    // out when the second one comes.
    int FramesBetween;
  };
  const Case cases[] = {
      {"the booster information, then play", InfoButton, PlayButton, 0},
      {"the booster information, then close", InfoButton, CloseButton, 0},
      {"play, then the booster information", PlayButton, InfoButton, 0},
      {"play, then close as the selection fades out", PlayButton, CloseButton, 1},
  };
  InstallMetaServices();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Settings.Money = {0, 500, 5, 1};
    OpenFor(5);
    Tap(SecondSlot.x, SecondSlot.y);
    Tap(c.First.x, c.First.y);
    Frames(c.FramesBetween);
    BaseScene* asked = PendingScene;
    // Without a request from the first tap, the comparison below would match null with null and
    // prove nothing.
    ASSERT_NE(nullptr, asked);
    // Taken after the first tap, so anything that tap saved is allowed and only a write by the
    // second one fails.
    std::map<std::string, std::string> saves = Folders.User.Files();
    Tap(c.Second.x, c.Second.y);
    EXPECT_EQ(asked, PendingScene);
    EXPECT_EQ((std::vector<bool>{false, true, false}), SlotsOn());
    EXPECT_EQ(500, Settings.Money[GoldResource]);
    EXPECT_EQ(saves, Folders.User.Files());
  }
}

// No click can ask for another scene once the selection has asked for the level, but another
// request may still replace it: the picks are then not paid.
TEST_F(SelectBoosterSceneTest, ASwitchElsewhereWhileTheSelectionFadesOutTowardsTheLevelPaysNothing) {
  InstallMetaServices();
  RecordingAnalytics analytics;
  Settings.Money = {0, 500, 5, 1};
  OpenFor(8);
  Tap(FirstSlot.x, FirstSlot.y);
  Tap(FriendSlot.x, FriendSlot.y);
  Tap(PlayButton.x, PlayButton.y);
  // One frame starts the fade towards the level. The map is then requested directly, since a tap
  // on close would no longer be answered.
  Frame();
  GameHandOvers->OpenMapScene();
  Frames(4);
  EXPECT_EQ(&MapSceneInstance, CurrentScene);
  EXPECT_EQ(500, Settings.Money[GoldResource]);
  // Playing would have used up this booster, so the unchanged count shows that payment hangs on
  // the hand-over to the level, not on the tap on play.
  EXPECT_EQ(1, Settings.Money[FriendBoosterResource]);
  EXPECT_EQ((std::array<int, ResourceKindCount>{}), StatisticsInstance.MoneySpent);
  EXPECT_TRUE(CurrentLevel.Session.Boosters.empty());
  EXPECT_TRUE(PurchaseEvents(analytics).empty());
}

TEST_F(SelectBoosterSceneTest, TheSelectionOutlivesADialogOpenedOverTheScene) {
  Settings.Money[GoldResource] = 500;
  OpenFor(5);
  Tap(SecondSlot.x, SecondSlot.y);
  std::vector<std::string> journal;
  JournalScene dialog("dialog", journal);
  // Makes the dialog lie over the selection instead of replacing it, and gives BackToUnderlying
  // the scene to return to.
  dialog.UnderlyingScene = &Scene;
  dialog.SwitchTo();
  Frames(4);
  ASSERT_EQ(&dialog, CurrentScene);
  ASSERT_NE(nullptr, Scene.SlotButtons[1]) << "the buttons stay beneath the dialog that covers the scene";
  EXPECT_TRUE(Scene.SlotButtons[1]->Frozen) << "and take no touches there";
  dialog.BackToUnderlying();
  Frames(4);
  ASSERT_EQ(&Scene, CurrentScene);
  EXPECT_EQ((std::vector<bool>{false, true, false}), SlotsOn());
  // The selection is current here, so OpenFor goes through the map and opens it anew, unlike the
  // return from the dialog.
  OpenFor(5);
  EXPECT_EQ((std::vector<bool>{false, false, false}), SlotsOn()) << "a fresh open starts afresh";
}

TEST_F(SelectBoosterSceneTest, AReleaseOnTheTutorialBalloonSlidesItOut) {
  GameplaySettings.BoosterTutorialLevel = {"level004.lvl"};
  OpenFor(4);
  EXPECT_FLOAT_EQ(SelectBoosterScene::TutorialShowMs - 20, Scene.TutorialTimeLeft) << "one frame shown";
  // Runs 100 frames of 20 ms, two seconds, so that the balloon has finished sliding in before its
  // place is measured.
  Frames(100, 20);
  Point centre;
  Point size;
  Scene.GetTutorialBalloon(centre, size);
  // The laid-out balloon spans 151 to 1175, centre 663, and the first slot's mount is 220 wide:
  // 663 + 110 = 773.
  EXPECT_FLOAT_EQ(773, centre.x) << "at rest: half a slot right of the laid-out balloon";
  // The balloon is 384 high and the mount's top edge lies at 770: 770 - 0.55 * 384 = 558.8. The
  // height comes from the mount, not from the balloon's own rectangle.
  EXPECT_FLOAT_EQ(558.8f, centre.y) << "0.55 of its height above the first slot";
  Tap(centre.x, centre.y);
  // The release sets the remaining time to the length of the slide, so the balloon leaves at once
  // instead of waiting out its display time.
  EXPECT_FLOAT_EQ(SelectBoosterScene::TutorialSlideMs, Scene.TutorialTimeLeft);
}
