/*
 * Checks the panel that shows either the time or the moves left in a level. The first test asks
 * for the bar's control name and the text directly; the others set the current level's limits,
 * draw the panel and read back the recorded quads. The layout set up here gives the bar a width of
 * 400 pixels, on which the expected positions rest.
 */
#include "game/play/MovesOrTimePanel.h"

#include "tests/game/play/HudFixture.h"

namespace {

class MovesOrTimePanelTest : public HudFixture {
 protected:
  void SetUp() override {
    // The bar from x 100 to 500; its empty end at 100, its full end at 500.
    UseLayout({{"tp_mount", {80, 20, 520, 120}, "tp_mount.png"},
               {"tp_mount_time", {80, 20, 520, 120}, "tp_mount_time.png"},
               {"tp_green", {100, 50, 500, 90}, "tp_green.png"},
               {"tp_yellow", {100, 50, 500, 90}, "tp_yellow.png"},
               {"tp_red", {100, 50, 500, 90}, "tp_red.png"},
               {"tp_edge1", {90, 40, 110, 100}, "tp_edge1.png"},
               {"tp_edge2", {490, 40, 510, 100}}});
  }
};

TEST_F(MovesOrTimePanelTest, BarColourAndTextBySecondsLeft) {
  struct Case {
    float SecondsLeft;
    const char* Bar;
    const char16_t* Text;
  };
  // At 15.4 seconds the colour rule (yellow from 15 seconds left) gives green.
  const Case cases[] = {
      {75.0f, "tp_green", u"01:15"}, {15.4f, "tp_green", u"00:15"}, {15.0f, "tp_yellow", u"00:15"},
      {5.5f, "tp_yellow", u"00:06"}, {5.0f, "tp_red", u"00:05"},    {0.2f, "tp_red", u"00:00"},
      {-3.0f, "tp_red", u"00:00"},   {1e30f, "tp_green", u"99:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.SecondsLeft);
    EXPECT_EQ(c.Bar, TimeBarControl(c.SecondsLeft));
    EXPECT_EQ(c.Text, TimeLeftText(c.SecondsLeft));
  }
}

TEST_F(MovesOrTimePanelTest, ATimedLevelsBarEmptiesTowardsItsEnd) {
  CurrentLevel.FullTime = 60.0f;
  // 60 - 45 leaves 15 seconds, just enough for yellow, and 15 / 60 = 0.25 of the bar: 100 + 0.25 *
  // 400 puts its end at x 200. The cap, 20 wide, is centred there.
  CurrentLevel.Elapsed = 45.0f;
  HudLayout hud = Layout();
  DrawMovesOrTime(hud);
  EXPECT_EQ((std::vector<std::string>{"tp_mount.png", "tp_mount_time.png", "tp_yellow.png", "tp_edge1.png"}),
            DrawnTextures());
  // A quarter of the time left: the bar reaches a quarter of the way from its end to its start.
  Quad bar = QuadOf("tp_yellow.png");
  ExpectRect({100, 50, 200, 90}, bar.Screen, "the bar");
  ExpectRect({0, 0, 0.25f, 1}, bar.UV, "the bar's texture, cut as far");
  ExpectRect({190, 40, 210, 100}, QuadOf("tp_edge1.png").Screen, "the cap on the bar's end");
}

TEST_F(MovesOrTimePanelTest, AMovesLevelShowsNoBar) {
  LocalizationInstance.SetText("moves", u"Moves");
  CurrentLevel.FullMoves = 20;
  // More moves used than the level has: 20 - 25 would be -5 without the lower limit.
  CurrentLevel.MovesUsed = 25;
  HudLayout hud = Layout();
  DrawMovesOrTime(hud);
  EXPECT_EQ(std::vector<std::string>{"tp_mount.png"}, DrawnTextures());
  EXPECT_EQ(u"Moves 0", MovesLeftText()) << "never below 0";
}

TEST_F(MovesOrTimePanelTest, ALevelWithTimeAndMovesIsTimed) {
  // Both limits are set and no time has passed, so the time must win and its bar be full and
  // green.
  CurrentLevel.FullTime = 30.0f;
  CurrentLevel.FullMoves = 20;
  HudLayout hud = Layout();
  DrawMovesOrTime(hud);
  EXPECT_TRUE(Drew("tp_mount_time.png"));
  EXPECT_TRUE(Drew("tp_green.png"));
}

TEST_F(MovesOrTimePanelTest, TheTextFitsTheBarsPlace) {
  LoadFonts();
  CurrentLevel.FullMoves = 20;
  HudLayout hud = Layout();
  DrawMovesOrTime(hud);
  std::vector<Quad> glyphs;
  for (const Quad& quad : Quads()) {
    // A moves level draws no bar, so whatever isn't the mount is a glyph of the text.
    if (quad.Texture != "tp_mount.png") glyphs.push_back(quad);
  }
  ASSERT_FALSE(glyphs.empty()) << "the text is drawn";
  for (const Quad& glyph : glyphs) {
    // The bounds are those of the bar's controls in the layout, with one pixel of tolerance on
    // each side.
    EXPECT_GE(glyph.Screen.left, 100 - 1);
    EXPECT_LE(glyph.Screen.right, 500 + 1);
    EXPECT_GE(glyph.Screen.top, 50 - 1);
    EXPECT_LE(glyph.Screen.bottom, 90 + 1);
    EXPECT_EQ((Color{0, 0, 0, 1}), glyph.Tint) << "black";
  }
}

}  // namespace
