/*
 * Checks the row of in-game actions on the HUD: which actions are offered, their price plates, the
 * gold display and their buttons. The level's InGameActions and the price list decide the offer,
 * and an action's place in that offer, not its number, selects its slot. The tests set these
 * globals, build a layout from the fixture's rectangles, call one of the drawing or placing
 * functions, and then inspect the recorded quads or the created buttons.
 */
#include "game/play/ActionSlots.h"

#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/gui/StateButton.h"
#include "game/field/Field.h"
#include "tests/game/play/HudFixture.h"

namespace {

class ActionSlotsTest : public HudFixture {
 protected:
  void SetUp() override {
    // Slots 100 apart with their plates 60 below; the gold plate with its place for coin and amount.
    UseLayout({{"rect_ingame0", {0, 0, 80, 80}},
               {"rect_ingame1", {100, 0, 180, 80}},
               {"rect_ingame2", {200, 0, 280, 80}},
               {"ingame_mount", {0, 80, 80, 120}, "ingame_mount.png"},
               {"rect_ingame_cost0", {20, 90, 70, 110}},
               {"rect_ingame_cost1", {120, 90, 170, 110}},
               {"rect_ingame_cost2", {220, 90, 270, 110}},
               {"mount_down_coins", {0, 200, 300, 260}, "mount_down_coins.png"},
               {"rect_money", {10, 210, 290, 250}},
               {"money_gold", {0, 0, 40, 40}, "money_gold.png"},
               {"ingame_images", {0, 0, 1, 1}, "ingame0.png"},
               {"ingame_images_hl", {0, 0, 1, 1}, "ingame0_hl.png"},
               {"ingame5_images", {0, 0, 1, 1}, "ingame5.png"}});
    // The index is the action number, so action 0 costs 30 and action 2 costs 20.
    GameplaySettings.InGameActionPrice = {30, 0, 20, 150, 40, 25};
    CurrentField = std::make_unique<Field>();
  }

  static void Enable(const std::vector<int>& actions) {
    // The array is global, so it is cleared first; otherwise actions from an earlier call would
    // stay enabled.
    CurrentLevel.InGameActions.fill(false);
    for (int action : actions) CurrentLevel.InGameActions[action] = true;
  }

  // The colours of the glyphs drawn after each price plate, one per plate.
  std::vector<std::string> PriceColours() const {
    std::vector<std::string> colours;
    // Set by a plate and cleared by the next other quad, so only the first glyph of each price is
    // sampled. A plate with no glyph after it adds no entry, which is why a test needs the fonts
    // loaded to use this.
    bool afterPlate = false;
    for (const Quad& quad : Quads()) {
      if (quad.Texture == "ingame_mount.png") {
        afterPlate = true;
      } else if (afterPlate) {
        bool red = quad.Tint.r > 0.9f && quad.Tint.g < 0.6f && quad.Tint.b < 0.6f;
        // Red is matched by range, yellow has to match exactly, and anything else is reported as
        // other so that a wrong tint shows up in the failure.
        colours.push_back(red ? "red" : quad.Tint == Color::Yellow ? "yellow" : "other");
        afterPlate = false;
      }
    }
    return colours;
  }
};

TEST_F(ActionSlotsTest, TheActionsOffered) {
  struct Case {
    const char* Label;
    std::vector<int> Enabled;
    std::vector<int> Prices;
    std::vector<int> Offered;
  };
  // An action's number has to lie inside the price list. With three prices, 0 to 2 are covered, so
  // of 0, 3 and 5 only 0 remains. Action 1 is left out even when it is enabled and has a price
  // entry.
  const Case cases[] = {
      {"every enabled action in action order", {5, 0, 4, 3}, {30, 0, 20, 150, 40, 25}, {0, 3, 4, 5}},
      {"the gravity change never", {0, 1}, {30, 0, 20, 150, 40, 25}, {0}},
      {"an action without a price in the data is not offered", {0, 3, 5}, {30, 0, 20}, {0}},
      {"none without prices", {0, 2}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Enable(c.Enabled);
    GameplaySettings.InGameActionPrice = c.Prices;
    EXPECT_EQ(c.Offered, OfferedActions());
  }
}

TEST_F(ActionSlotsTest, NoPricesOrGoldWhenTheLevelOffersNoAction) {
  Enable({});
  HudLayout hud = Layout();
  DrawActionPrices(hud, *CurrentField);
  DrawGold(hud);
  EXPECT_TRUE(DrawnTextures().empty());
}

TEST_F(ActionSlotsTest, PricesAreRedWhileThePlayerCannotPayThem) {
  LoadFonts();
  Enable({0, 2});
  // 25 gold lies between the two prices, so the same draw yields one price of each colour.
  Settings.Money[GoldResource] = 25;
  HudLayout hud = Layout();
  DrawActionPrices(hud, *CurrentField);
  EXPECT_EQ((std::vector<std::string>{"red", "yellow"}), PriceColours()) << "30 and 20 with 25 gold";
  // The log collects quads across draws; without clearing it the first two plates would be counted
  // again.
  Renderer->ClearLog();
  CurrentField->FreeActions = true;
  DrawActionPrices(hud, *CurrentField);
  EXPECT_EQ((std::vector<std::string>{"yellow", "yellow"}), PriceColours()) << "free";
}

TEST_F(ActionSlotsTest, TheDetonationsSlotStaysEmptyWithoutABonus) {
  Enable({0, 4});
  HudLayout hud = Layout();
  DrawActionPrices(hud, *CurrentField);
  // Action 4 is enabled and priced, but the field holds no bonus yet, so only the plate of action
  // 0 is drawn.
  ASSERT_EQ(std::vector<std::string>{"ingame_mount.png"}, DrawnTextures());
  Renderer->ClearLog();
  CurrentField->Grid[9].ChipKind = 0;
  CurrentField->Grid[9].BonusKind = Bomb3x3Bonus;
  DrawActionPrices(hud, *CurrentField);
  std::vector<Quad> plates = Quads();
  ASSERT_EQ(2u, plates.size());
  // The plate image is laid out once, under the first slot at 0 to 80, and is shifted by the 100
  // between the slots.
  ExpectRect({100, 80, 180, 120}, plates[1].Screen, "the second plate under the second slot");
}

TEST_F(ActionSlotsTest, TheGoldStandsCentredWithItsCoin) {
  Enable({0});
  HudLayout hud = Layout();
  DrawGold(hud);
  ASSERT_EQ((std::vector<std::string>{"mount_down_coins.png", "money_gold.png"}), DrawnTextures());
  // Without a font the amount has no width: the coin stands just left of the place's centre.
  ExpectRect({128, 210, 168, 250}, QuadOf("money_gold.png").Screen, "the coin");
}

TEST_F(ActionSlotsTest, ButtonsAreMadeOnTheirSlotsAndMovedWithThem) {
  Enable({0, 5});
  // Indexed by action number, with null for actions that are not offered, while the slot follows
  // the order of the offer. Action 5 therefore sits at index 5 but on slot 1, whose centre is (100
  // + 180) / 2 = 140.
  std::array<Button*, InGameActionCount> buttons{};
  HudLayout hud = Layout();
  PlaceActionButtons(hud, GravityDown, buttons, true);
  ASSERT_NE(buttons[0], nullptr);
  ASSERT_NE(buttons[5], nullptr);
  EXPECT_EQ(nullptr, buttons[2]);
  EXPECT_FLOAT_EQ(40, buttons[0]->CenterX);
  EXPECT_FLOAT_EQ(140, buttons[5]->CenterX) << "the second offered action on the second slot";
  EXPECT_NE(nullptr, dynamic_cast<StateButton*>(buttons[5])) << "the fireball toggles";
  EXPECT_EQ(nullptr, dynamic_cast<StateButton*>(buttons[0]));
  ASSERT_NE(buttons[0]->NormalTexture, nullptr);
  EXPECT_EQ("ingame0.png", buttons[0]->NormalTexture->Name);
  EXPECT_EQ(2u, GUIRegistryInstance.Elements.size());
  // Pushed out of place so that the next call has something to correct. With the last argument
  // false it moves the existing buttons and creates none.
  buttons[5]->CenterX = 0;
  PlaceActionButtons(hud, GravityDown, buttons, false);
  EXPECT_FLOAT_EQ(140, buttons[5]->CenterX);
  EXPECT_EQ(2u, GUIRegistryInstance.Elements.size()) << "moved, not made again";
}

}  // namespace
