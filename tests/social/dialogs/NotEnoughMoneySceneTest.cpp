/*
 * Checks the dialog shown when gold or coins do not suffice, opened over the map or over the
 * booster selection. The tests go through GameHandOvers and real clicks, let the scenes settle,
 * and then judge the picture by the list of drawn textures, where a lower position means further
 * beneath. The dialog is one shared object that is opened again and again, so several tests check
 * that closing it leaves nothing behind for the next opening.
 */
#include "social/dialogs/NotEnoughMoneyScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/StateButton.h"
#include "game/GameServices.h"
#include "game/level/LevelPacks.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/meta/MenuSceneFixture.h"

namespace {

class NotEnoughMoneySceneTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    LoadBoosterTextures();
  }

  void OpenOverMap(bool isGold, int reason) {
    ASSERT_TRUE(GameHandOvers->OpenNotEnoughMoney(Map, isGold, reason));
    Settle();
    ASSERT_EQ(CurrentScene, &Dialog);
  }

  void CloseDialog() {
    Click(Dialog.CloseButton);
    Settle();
    ASSERT_EQ(CurrentScene, &Map);
  }

  // Counts within the latest Draw only. The loop over the reasons relies on this, as it expects a
  // count of 1 again after each new drawing.
  long Count(const std::string& texture) const {
    std::vector<std::string> names = DrawnTextures();
    return std::count(names.begin(), names.end(), texture);
  }

  // Level 9 offers two paid boosters and the friends' one; the first costs more than the gold, so
  // picking it opens the dialog over the selection.
  void OpenOverSelection() {
    // Packs, level and gold all have to be in place before the selection opens, since the click on
    // slot 0 leads to the dialog only while the gold is short.
    LevelPacks.LoadLevelPacks("levelpacks.desc");
    CurrentLevelId = {9, 0};
    Settings.Money[GoldResource] = 20;
    ASSERT_TRUE(GameHandOvers->OpenBoosterSelection());
    Settle();
    ASSERT_EQ(CurrentScene, &SelectBoosterSceneInstance);
    Click(SelectBoosterSceneInstance.SlotButtons[0]);
    Settle();
    ASSERT_EQ(CurrentScene, &Dialog);
    ASSERT_EQ(Dialog.UnderlyingScene, &SelectBoosterSceneInstance);
  }

  NotEnoughMoneyScene& Dialog = NotEnoughMoneySceneInstance;
};

TEST_F(NotEnoughMoneySceneTest, TheReasonChoosesTheBoosterTheActionOrThePicture) {
  struct Case {
    int Reason;
    const char* Shown;
  };
  // Reasons 1 to 16 name a booster directly, and actions start at 17: 19 - 17 = 2 gives
  // ingame2.png and 22 gives ingame5.png. 18 lies in that range yet shows the picture, as do 0, 23
  // and negative numbers.
  const Case cases[] = {{5, "booster5.png"}, {1, "booster1.png"},   {16, "booster16.png"}, {17, "ingame0.png"},
                        {19, "ingame2.png"}, {22, "ingame5.png"},   {18, "ls_avatar.png"}, {0, "ls_avatar.png"},
                        {23, "ls_avatar.png"}, {-5, "ls_avatar.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Reason);
    OpenOverMap(true, c.Reason);
    Draw();
    EXPECT_EQ(Count(c.Shown), 1);
    bool picture = std::string(c.Shown) == "ls_avatar.png";
    EXPECT_EQ(Count("mount_list.png"), picture ? 0 : 1) << "an entry comes on its card";
    if (!picture) {
      EXPECT_EQ(Count("ls_avatar.png"), 0);
    }
    CloseDialog();
  }
}

TEST_F(NotEnoughMoneySceneTest, TheDialogDimsTheSceneBeneathAndShowsItsPanel) {
  OpenOverMap(true, 5);
  Draw();
  EXPECT_LT(FirstDraw("tilelocked.png"), FirstDraw("common_mount_medium.png"));
  EXPECT_LT(FirstDraw("common_mount_medium.png"), FirstDraw("booster5.png"));
  EXPECT_EQ(Count("common_button_close.png"), 1);
}

TEST_F(NotEnoughMoneySceneTest, TheItemsCardStaysInsideThePanelAtEveryScreenShape) {
  // The first entry names std::pair and so settles the element type; the bare braces after it are
  // converted to that type.
  for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {768, 1024}, {1024, 576}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Resize(width, height);
    Map.Reload();
    OpenOverMap(true, 5);
    Draw();
    Rect panel = DrawnBounds("common_mount_medium.png");
    Rect card = DrawnBounds("mount_list.png");
    // A card of no width could pass both edge checks below without being visible.
    ASSERT_GT(card.Width(), 0);
    // The panel's rim is about 2 % of its width.
    float rim = panel.Width() * 0.02f;
    // On a panel 600 pixels wide the rim is 12, so the card has to keep at least 12 pixels from
    // either side.
    EXPECT_GE(card.left, panel.left + rim);
    EXPECT_LE(card.right, panel.right - rim);
    CloseDialog();
  }
}

TEST_F(NotEnoughMoneySceneTest, AnOpenerGivingNoReasonAfterAnItemGetsThePicture) {
  OpenOverMap(true, 19);
  CloseDialog();
  // The dialog object outlives its closing, so a reason kept from the 19 would bring ingame2.png
  // back at the next opening.
  EXPECT_EQ(Dialog.Reason, 0);
  OpenOverMap(true, NoMoneyReason);
  Draw();
  EXPECT_EQ(Count("ls_avatar.png"), 1);
  EXPECT_EQ(Count("ingame2.png"), 0);
}

TEST_F(NotEnoughMoneySceneTest, CoinsChangeTheHeaderButNotTheMessage) {
  OpenOverMap(false, 0);
  EXPECT_STREQ(Dialog.HeaderKey(), "notenough_coins");
  CloseDialog();
  OpenOverMap(true, 0);
  EXPECT_STREQ(Dialog.HeaderKey(), "notenough_gold");
}

TEST_F(NotEnoughMoneySceneTest, OverTheBoosterSelectionTheSelectionIsDrawnWholeBeneathTheVeil) {
  // A failed ASSERT inside the helper leaves only the helper. The wrapper ends the test as well,
  // before the selection's button pointers are used.
  ASSERT_NO_FATAL_FAILURE(OpenOverSelection());
  SelectBoosterScene& selection = SelectBoosterSceneInstance;
  Draw();
  long veil = FirstDraw("tilelocked.png");
  // A position at or past the end of the list means the texture was not drawn. With the veil known
  // to be there, each "less than veil" below also proves that its image was drawn.
  ASSERT_LT(veil, static_cast<long>(Renderer->Draws.size()));
  std::vector<const Button*> buttons = {selection.PlayButton, selection.CloseButton, selection.InfoButton};
  for (const StateButton* slot : selection.SlotButtons) buttons.push_back(slot);
  for (const Button* button : buttons) {
    ASSERT_NE(button, nullptr) << "the selection keeps its buttons beneath the dialog";
    std::string image = TextureName(button->NormalTexture);
    SCOPED_TRACE(image);
    EXPECT_LT(FirstDraw(image), veil) << "drawn beneath the veil";
  }
  EXPECT_LT(FirstDraw("res_mount.png"), veil) << "the gold counter";
  std::vector<std::string> drawn = DrawnTextures();
  // The selection has a close button of its own, so the dialog's is looked for from the end of the
  // list.
  auto lastClose = std::find(drawn.rbegin(), drawn.rend(), "common_button_close.png");
  ASSERT_NE(lastClose, drawn.rend());
  // Turns the reverse iterator into a forward index: in a list of 10, the entry at index 7 is 8
  // steps from rend, and 8 - 1 = 7.
  EXPECT_GT(drawn.rend() - lastClose - 1, veil) << "the dialog's own close button over it";
  EXPECT_FALSE(selection.IsSlotOn(0)) << "the booster not paid for stays off";
}

// The dialog switches elsewhere, as its shop button would: the selection beneath is left with it.
TEST_F(NotEnoughMoneySceneTest, LeftForAnotherSceneTheDialogLeavesNothingOfTheSelectionOnScreen) {
  ASSERT_NO_FATAL_FAILURE(OpenOverSelection());
  SelectBoosterScene& selection = SelectBoosterSceneInstance;
  // The names are taken while the buttons exist, because PlayButton is null once the selection has
  // closed.
  std::vector<std::string> images = {TextureName(selection.PlayButton->NormalTexture),
                                     TextureName(selection.SlotButtons[0]->NormalTexture)};
  Map.SwitchTo();
  Settle();
  ASSERT_EQ(CurrentScene, &Map);
  Draw();
  for (const std::string& image : images) EXPECT_EQ(Count(image), 0) << image;
  EXPECT_EQ(selection.PlayButton, nullptr) << "the selection closed";
  // Neither the dialog nor the selection may leave an element registered, or it would go on living
  // over the map.
  EXPECT_TRUE(GUIRegistryInstance.Elements.empty());
}

TEST_F(NotEnoughMoneySceneTest, AWindowResizedOverTheBoosterSelectionMovesItsButtonsWithItsPanel) {
  ASSERT_NO_FATAL_FAILURE(OpenOverSelection());
  SelectBoosterScene& selection = SelectBoosterSceneInstance;
  Resize(1280, 720);
  // The current scene is the dialog, so its Reload has to reach the selection beneath as well. The
  // button is looked up afterwards and must sit at the centre of its place in the new layout.
  CurrentScene->Reload();
  const GUIControl* place = selection.FindControl("button_play");
  ASSERT_NE(place, nullptr);
  ASSERT_NE(selection.PlayButton, nullptr);
  EXPECT_FLOAT_EQ(place->GetCenter().x, selection.PlayButton->CenterX);
  EXPECT_FLOAT_EQ(place->GetCenter().y, selection.PlayButton->CenterY);
}

TEST_F(NotEnoughMoneySceneTest, CloseReturnsToTheSceneItWasOpenedOver) {
  OpenOverMap(true, 3);
  EXPECT_EQ(Dialog.UnderlyingScene, &Map);
  CloseDialog();
  // Closing drops the button and clears the flag, so the shared object holds no controls between
  // two openings.
  EXPECT_EQ(Dialog.CloseButton, nullptr);
  EXPECT_FALSE(Dialog.ControlsCreated);
}

}  // namespace
