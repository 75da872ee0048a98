/*
 * Opens the booster information dialog through the hand-over that other scenes use and checks what
 * the recording renderer was given. The fixture writes layouts and pictures first, a test then
 * calls Start, and OpenOver puts the dialog over a scene that counts its draws. Two further tests
 * call DrawBoosterInfoEntry without opening the dialog, and the last one checks the texts looked
 * up by id.
 */
#include "meta/road/BoosterInfoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "meta/road/BoosterInfoControl.h"
#include "meta/road/BoosterInfoTexts.h"
#include "tests/meta/MetaSceneTest.h"

namespace {

// The dialog on the design square: a window of four entries of 100 units from (100, 100); an
// entry's icon 20..120 across and 10..90 down of its top-left corner.
const std::vector<TestControl> EntryLayout = {
    {"rect_mount_desc", "", {100, 100, 1100, 200}},
    {"mount_desc", "card.png", {100, 100, 1100, 200}},
    {"booster_mount", "socket.png", {120, 110, 220, 190}},
    {"rect_booster", "", {130, 120, 210, 180}},
    {"ingame_mount", "socket.png", {120, 110, 220, 190}},
    {"rect_ingame", "", {130, 120, 210, 180}},
    {"rect_desc_header", "", {240, 110, 1000, 150}},
    {"rect_desc_desc", "", {240, 150, 1000, 190}},
};

// Stands under the dialog as the in-level scene or the booster selection would.
class BeneathScene : public BaseScene {
 public:
  void Draw() override { ++Draws; }
  int Draws = 0;
};

class BoosterInfoSceneTest : public MetaSceneTest {
 protected:
  BoosterInfoSceneTest() {
    WriteLayout("common", CommonDialogControls());
    std::vector<TestControl> layout = ListWindowControls();
    layout.insert(layout.end(), EntryLayout.begin(), EntryLayout.end());
    WriteLayout("boosterinfo", layout);
    for (const char* picture : ListDialogPictures) AddImage(picture);
    for (const char* picture : {"card.png", "socket.png", "tilelocked.png", "booster4.png", "booster12.png",
                                "booster15.png", "ingame0.png", "ingame4.png"}) {
      AddImage(picture);
    }
  }

  // The booster selection's or the level's info button.
  void OpenOver(const std::vector<int>& boosters) {
    // The scene beneath has to be current before the dialog opens over it, and the frames let the
    // scene change finish. A failed ASSERT here leaves just this helper, not the calling test.
    Beneath.SwitchTo();
    ASSERT_TRUE(GameHandOvers->OpenBoosterInformation(Beneath, boosters));
    Frames(4);
    ASSERT_EQ(&BoosterInfoSceneInstance, CurrentScene);
  }

  BeneathScene Beneath;
};

TEST_F(BoosterInfoSceneTest, ABoosterListIsTitledAsBoostersAndTheLevelsListAsHelpers) {
  LocalizationInstance.SetText("boosterinfo1", u"About these boosters");
  LocalizationInstance.SetText("boosterinfo2", u"Your helpers");
  Start();
  LoadBoosterTextures();
  OpenOver({4, 12, 15});
  EXPECT_EQ(u"About these boosters", BoosterInfoSceneInstance.TitleText());
  Frame(true);
  EXPECT_EQ(1, Beneath.Draws) << "the scene beneath is drawn first";
  EXPECT_EQ(1u, DrawsOf("tilelocked.png").size()) << "and dimmed";
  EXPECT_EQ(3u, DrawsOf("card.png").size());
  EXPECT_EQ(3u, DrawsOf("socket.png").size());
  for (const char* icon : {"booster4.png", "booster12.png", "booster15.png"}) {
    ASSERT_EQ(1u, DrawsOf(icon).size()) << icon;
  }
  // The third entry's top is 100 + 2 x 100 = 300, and the icon's centre lies 50 below it.
  EXPECT_FLOAT_EQ(350, QuadRect(DrawsOf("booster15.png")[0]).Center().y) << "the third entry";
  EXPECT_TRUE(DrawsOf("line.png").empty()) << "three entries fit: no scroll bar";

  CurrentScene->OnBack();
  Frames(4);
  EXPECT_EQ(&Beneath, CurrentScene) << "back to the scene beneath";
  // TitleText looks at the list when it is called: an empty one stands for the level's own
  // helpers.
  BoosterInfoSceneInstance.BoosterList.clear();
  EXPECT_EQ(u"Your helpers", BoosterInfoSceneInstance.TitleText());
}

TEST_F(BoosterInfoSceneTest, TheLevelsActionsShowTheirPicturesOnTheirSockets) {
  CurrentLevel.InGameActions[ActionShuffleField] = true;
  CurrentLevel.InGameActions[ActionDetonate] = true;
  Start();
  // The empty list makes the dialog take the level's actions; their pictures show without
  // LoadBoosterTextures having been called.
  OpenOver({});
  Frame(true);
  ASSERT_EQ(1u, DrawsOf("ingame0.png").size());
  ASSERT_EQ(1u, DrawsOf("ingame4.png").size());
  // Detonate is the second entry, with its top at 200; the icon is centred 70 right of and 50
  // below the entry's corner, which gives (170, 250).
  EXPECT_FLOAT_EQ(170, QuadRect(DrawsOf("ingame4.png")[0]).Center().x);
  EXPECT_FLOAT_EQ(250, QuadRect(DrawsOf("ingame4.png")[0]).Center().y);
}

TEST_F(BoosterInfoSceneTest, AListTallerThanTheWindowHasItsScrollBar) {
  Start();
  OpenOver({0, 1, 2, 3, 4, 5});
  CurrentScene->OnTouchDown(500, 400);
  CurrentScene->OnTouchMove(500, 300);
  Frame(true);
  EXPECT_FLOAT_EQ(0.5f, BoosterInfoSceneInstance.List->ScrollFraction);
  EXPECT_EQ(1u, DrawsOf("line.png").size());
  EXPECT_EQ(1u, DrawsOf("up_hl.png").size());
  EXPECT_EQ(1u, DrawsOf("down_hl.png").size());
  std::vector<RecordingRenderer::Draw> knob = DrawsOf("knob.png");
  ASSERT_EQ(1u, knob.size());
  // The knob follows ScrollFraction: 160 + 0.5 x (440 - 160) = 300.
  EXPECT_FLOAT_EQ(300, QuadRect(knob[0]).Center().y) << "half way from 160 to 440";
  // Scrolled by 100, the entries' tops run from 0 to 500 in a window from 100 to 500. Entry 0 ends
  // at 100 and entry 5 begins at 500, so touching an edge counts as visible.
  EXPECT_EQ(6u, DrawsOf("card.png").size()) << "the first and the last touch the window's edges";
}

TEST_F(BoosterInfoSceneTest, AnEntryDrawnForAnotherDialogShowsOnlyInsideTheWindow) {
  Start();
  LoadBoosterTextures();
  struct Case {
    const char* label;
    int id;
    bool isBooster;
    Point centre;
    std::size_t cards;
  };
  // A card centred at 1400 is 1000 wide and would still reach into the window, which ends at 1100,
  // yet none is expected: overlap alone does not get an entry drawn.
  const Case cases[] = {
      {"inside", 4, true, {600, 300}, 1},
      {"below the window", 4, true, {600, 700}, 0},
      {"beside it", 4, true, {1400, 300}, 0},
      {"an action inside", 0, false, {600, 300}, 1},
      {"a booster id outside the table", 40, true, {600, 300}, 0},
      {"an action id outside the table", 6, false, {600, 300}, 0},
  };
  for (const Case& c : cases) {
    // Drops the previous case's draws, so that the count belongs to this one entry.
    Renderer->ClearLog();
    DrawBoosterInfoEntry(c.id, c.isBooster, c.centre);
    EXPECT_EQ(c.cards, DrawsOf("card.png").size()) << c.label;
  }
}

TEST_F(BoosterInfoSceneTest, AnEntryDrawnForAnotherDialogFollowsAResizedWindow) {
  Start(1536, 1536);
  LoadBoosterTextures();
  DrawBoosterInfoEntry(4, true, {600, 300});
  ASSERT_EQ(1u, DrawsOf("card.png").size());
  EXPECT_FLOAT_EQ(1000, QuadRect(DrawsOf("card.png")[0]).Width());

  // Nothing reloads a scene here, so the drawing function itself has to notice the new size; with
  // the old layout the card would still be 1000 wide instead of 1000 x 768 / 1536 = 500.
  Renderer->Width = 768;
  Renderer->Height = 1024;
  Graphics.UpdateScreenSize();
  Renderer->ClearLog();
  // The window is now 50..550 across; the dialog's centre 384, 512 moves it down by 128.
  DrawBoosterInfoEntry(4, true, {300, 300});
  ASSERT_EQ(1u, DrawsOf("card.png").size()) << "culled by the window of the new size";
  EXPECT_FLOAT_EQ(500, QuadRect(DrawsOf("card.png")[0]).Width()) << "the layout of the new size";
  EXPECT_FLOAT_EQ(300, QuadRect(DrawsOf("card.png")[0]).Center().x);
}

TEST_F(BoosterInfoSceneTest, TextsOfIdsOutsideTheTablesAreEmpty) {
  LocalizationInstance.SetText("booster_bomb_5x5_name", u"Big Blast");
  LocalizationInstance.SetText("ingame_action_detonate_desc", u"Sets off every bonus.");
  EXPECT_EQ(u"Big Blast", BoosterInfoTexts(5, true).Name);
  EXPECT_EQ(u"Sets off every bonus.", BoosterInfoTexts(4, false).Description);
  EXPECT_EQ(u"ingame_action_skip_level_name", BoosterInfoTexts(3, false).Name) << "a missing text shows its key";
  // Ids below 0 and past the end of either table give empty texts, unlike a known id without a
  // translation, which gives its key.
  for (auto [id, isBooster] : {std::pair{17, true}, std::pair{-1, true}, std::pair{6, false}, std::pair{-2, false}}) {
    BoosterInfoText texts = BoosterInfoTexts(id, isBooster);
    EXPECT_TRUE(texts.Name.empty() && texts.Description.empty()) << id << (isBooster ? " booster" : " action");
  }
}

}  // namespace
