/*
 * Checks what the goal panel draws and counts for the current level's goal. Each test sets the
 * global CurrentLevel, and for tile goals the cells of CurrentField, then calls DrawGoalPanel and
 * compares the recorded quads with the rectangles of a small layout. The collect tests also read
 * CollectGoalEntries directly, which needs no drawing. No fonts are loaded, so a count leaves a
 * quad only when it is shown as a tick.
 */
#include "game/play/GoalPanel.h"

#include <climits>

#include "game/field/Field.h"
#include "tests/game/play/HudFixture.h"

namespace {

class GoalPanelTest : public HudFixture {
 protected:
  // The numbered icon controls lie at 0, 0 on purpose: an icon seen anywhere else took its
  // position from the rect_ places or from the row, not from its own control.
  void SetUp() override {
    // Icons of 40 with their counts 50 below them; a panel holds up to three tile icons and two
    // collect icons.
    UseLayout({{"goal_target", {0, 0, 400, 100}, "goal_target.png"},
               {"goal_tile0", {180, 30, 220, 70}},
               {"rect_tile_text", {190, 90, 210, 110}},
               {"goal_tick", {190, 90, 210, 110}, "goal_tick.png"},
               {"goal_tile1", {0, 0, 40, 40}, "goal_tile1.png"},
               {"goal_tile2", {0, 0, 40, 40}, "goal_tile2.png"},
               {"goal_tile3", {0, 0, 40, 40}, "goal_tile3.png"},
               {"rect_tile_3_1", {60, 30, 100, 70}},
               {"rect_tile_3_2", {180, 30, 220, 70}},
               {"rect_tile_3_3", {300, 30, 340, 70}},
               {"goal_chip1", {0, 0, 40, 40}, "goal_chip1.png"},
               {"goal_chip3", {0, 0, 40, 40}, "goal_chip3.png"},
               {"goal_bonus13", {0, 0, 40, 40}, "goal_bonus13.png"},
               {"rect_chip2_1", {100, 30, 140, 70}},
               {"rect_chip2_2", {260, 30, 300, 70}},
               {"goal_chipc", {180, 30, 220, 70}, "goal_chipc.png"},
               {"goal_chipb", {180, 30, 220, 70}, "goal_chipb.png"},
               {"rect_chip1_1", {500, 30, 540, 70}},
               {"rect_chip_text", {190, 90, 210, 110}}});
    // CurrentLevel and CurrentField are globals outside the fixture, so the bonus targets and
    // counters are zeroed and the field is replaced before each test.
    CurrentLevel.Subset = {"1", "2", "3", "4"};
    CurrentLevel.BonusesToCut.assign(BonusSlotCount, 0);
    CurrentLevel.CutPerBonus.fill(0);
    CurrentField = std::make_unique<Field>();
  }

  // Cells of the field with these numbers of layers, from the first cell on.
  static void SetLayers(const std::vector<int>& layers) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
      CurrentField->Grid[i].ChipKind = 0;
      CurrentField->Grid[i].TileLayers = layers[i];
    }
  }

  // The search resumes one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  static std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  // Each entry becomes one string of icon and amount left, such as "goal_chip1 12", so a single
  // comparison covers icons, counts and order.
  static std::vector<std::string> Icons() {
    std::vector<std::string> icons;
    for (const CollectGoalEntry& entry : CollectGoalEntries()) icons.push_back(entry.Icon + " " + std::to_string(entry.Left));
    return icons;
  }
};

TEST_F(GoalPanelTest, ATileGoalShowsEveryLayerCountFromTheHighestItStartedWith) {
  // Started with cells of one and of three layers; none has two now.
  CurrentLevel.Mode = TileLayersGoal;
  SetLayers({1, 3, 3, 1, 1});
  // The start takes the grid as it is at this moment, so the layers must be set first. The highest
  // is 3, hence icons for 3, 2 and 1, with 2, 0 and 3 cells left.
  CurrentLevel.StartLevelOnField(CurrentField->Grid);
  HudLayout hud = Layout();
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Panel);
  // The tick comes between the icons of two and one layers, so this order also shows that each
  // icon is followed by its own count.
  EXPECT_EQ((std::vector<std::string>{"goal_tile3.png", "goal_tile2.png", "goal_tick.png", "goal_tile1.png"}),
            DrawnTextures());
  ExpectRect({60, 30, 100, 70}, QuadOf("goal_tile3.png").Screen, "three layers first");
  ExpectRect({180, 30, 220, 70}, QuadOf("goal_tile2.png").Screen, "then two");
  ExpectRect({190, 90, 210, 110}, QuadOf("goal_tick.png").Screen, "a tick under the two, whose count is 0");
  ExpectRect({300, 30, 340, 70}, QuadOf("goal_tile1.png").Screen, "then one");
}

TEST_F(GoalPanelTest, TheRowFormStandsTheIconsInARow) {
  CurrentLevel.Mode = TileLayersGoal;
  SetLayers({2, 1});
  CurrentLevel.StartLevelOnField(CurrentField->Grid);
  HudLayout hud = Layout();
  // The rectangle's centre is 1100, 550, so the icon centres are 1079 and 1121. The layout has no
  // places for two tile icons, and the row form does without them.
  DrawGoalPanel(hud, {1000, 500, 1200, 600}, GoalPanelForm::Row);
  // Two icons 42 apart (40 x 1.05) centred on the rectangle's centre, each in its control's size.
  ExpectRect({1059, 530, 1099, 570}, QuadOf("goal_tile2.png").Screen, "the first");
  ExpectRect({1101, 530, 1141, 570}, QuadOf("goal_tile1.png").Screen, "the second");
}

TEST_F(GoalPanelTest, ALevelWithoutLayersShowsNoTileIcons) {
  CurrentLevel.Mode = TileLayersGoal;
  SetLayers({0, 0});
  CurrentLevel.StartLevelOnField(CurrentField->Grid);
  HudLayout hud = Layout();
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Panel);
  EXPECT_TRUE(DrawnTextures().empty());
}

TEST_F(GoalPanelTest, TheCollectGoalsIcons) {
  struct Case {
    const char* Label;
    std::vector<int> Chips;
    std::vector<int> Bonuses;
    bool SeparateLines;
    bool SeparateAreas;
    std::vector<std::string> Icons;
  };
  // The position in Bonuses is the slot number. With {0, 2, 1} the pooled icon shows 2 + 1 = 3. In
  // the area cases slots 5, 6 and 8 hold 1, 1 and 2: pooled they give 4, while separately slot 6
  // gets no icon.
  const Case cases[] = {
      {"colours by their chip set, those without a target left out",
       {15, 0, 12, 0},
       {},
       false,
       false,
       {"goal_chip3 15", "goal_chip1 12"}},
      {"line bonuses pooled into one icon", {}, {0, 2, 1}, false, false, {"goal_bonus13 3"}},
      {"line bonuses separately", {}, {0, 2, 1}, true, false, {"goal_bonus1 2", "goal_bonus2 1"}},
      {"targets only in line slots 2 and 3 show nothing when pooled", {}, {0, 0, 1, 1}, false, false, {}},
      {"area bonuses pooled, the two never counted shapes added in", {}, {0, 0, 0, 0, 0, 1, 1, 0, 2}, false, false,
       {"goal_bonus14 4"}},
      {"area bonuses separately, the two never counted shapes left out", {}, {0, 0, 0, 0, 0, 1, 1, 0, 2}, false, true,
       {"goal_bonus5 1", "goal_bonus8 2"}},
      {"wildcards last", {}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 3}, false, false, {"goal_bonus13 1", "goal_bonus9 3"}},
  };
  // Colour 0 shows set 2 (digit 3), colour 2 set 0 (digit 1).
  ChipSpriteSets.Sets.resize(6);
  ChipSpriteSets.RowMap = {2, 1, 0, 3, 4, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.ChipsToCut = c.Chips;
    // With nothing cut yet, the amount left equals the target.
    CurrentLevel.CutPerColour.assign(4, 0);
    CurrentLevel.BonusesToCut = c.Bonuses;
    CurrentLevel.BonusesToCut.resize(BonusSlotCount, 0);
    CurrentLevel.SeparateLightningBonusesToCut = c.SeparateLines;
    CurrentLevel.SeparateFireballBonusesToCut = c.SeparateAreas;
    EXPECT_EQ(c.Icons, Icons());
  }
}

TEST_F(GoalPanelTest, PooledTargetsAsLargeAsAnIntHoldAddUp) {
  CurrentLevel.ChipsToCut.clear();
  CurrentLevel.BonusesToCut = {0, INT_MAX, 4, 0, 0, 0, 0, 0, 0, 0};
  CurrentLevel.CutPerBonus[2] = 1;
  // 2147483647 + 4 - 1 = 2147483650, which no longer fits an int, so the sum has to be made in a
  // wider type.
  EXPECT_EQ(std::vector<std::string>{"goal_bonus13 2147483650"}, Icons());
}

TEST_F(GoalPanelTest, CollectIconsStandInThePlacesForTheirNumber) {
  CurrentLevel.Mode = CollectGoal;
  CurrentLevel.ChipsToCut = {0, 0, 5, 0};
  // All 5 chips of colour 2 are cut, so its count is 0 and a tick takes its place.
  CurrentLevel.CutPerColour = {0, 0, 5, 0};
  CurrentLevel.BonusesToCut = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  HudLayout hud = Layout();
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Panel);
  ExpectRect({100, 30, 140, 70}, QuadOf("goal_chip1.png").Screen, "the colour first");
  ExpectRect({260, 30, 300, 70}, QuadOf("goal_bonus13.png").Screen, "then the line bonuses");
  // The tick keeps the layout's distance of 50 below the icon: the icon's centre is 120, 50 and
  // the tick's is 120, 100.
  ExpectRect({110, 90, 130, 110}, QuadOf("goal_tick.png").Screen, "the colour collected");
}

TEST_F(GoalPanelTest, TheScoreGoalShowsItsPlateOnlyInThePanel) {
  CurrentLevel.Mode = ScoreGoal;
  HudLayout hud = Layout();
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Panel);
  EXPECT_EQ(std::vector<std::string>{"goal_target.png"}, DrawnTextures());
  // Without this the plate from the first draw would still be in the log and the row form would
  // seem to draw it.
  Renderer->ClearLog();
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Row);
  EXPECT_TRUE(DrawnTextures().empty());
}

TEST_F(GoalPanelTest, TheClearGoalsIconStandsInItsPlace) {
  for (int mode : {ClearChipsGoal, MemoryGoal}) {
    SCOPED_TRACE(mode);
    CurrentLevel.Mode = mode;
    // QuadOf returns the first match in the log, so each mode starts with an empty one.
    Renderer->ClearLog();
    HudLayout hud = Layout();
    DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Row);
    // The icon's own control is at 180 and the rectangle passed ends at 400, so 500 can only come
    // from rect_chip1_1, even in the row form.
    ExpectRect({500, 30, 540, 70}, QuadOf(mode == MemoryGoal ? "goal_chipb.png" : "goal_chipc.png").Screen, "icon");
  }
}

TEST_F(GoalPanelTest, MissingControlsDrawNothingAndAreReportedOnce) {
  CurrentLevel.Mode = CollectGoal;
  CurrentLevel.ChipsToCut = {1, 1, 1, 1};  // four icons: the layout has no places for them
  CurrentLevel.CutPerColour.assign(4, 0);
  HudLayout hud = Layout();
  testing::internal::CaptureStderr();
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Panel);
  // The second draw uses the same layout object and would repeat the message if missing names were
  // not remembered.
  DrawGoalPanel(hud, {0, 0, 400, 100}, GoalPanelForm::Panel);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(DrawnTextures().empty());
  // The line break in the search text makes the name match only at the end of a line.
  EXPECT_EQ(1u, CountOf(log, "rect_chip4_1\n")) << log;
}

}  // namespace
