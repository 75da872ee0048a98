/*
 * Checks how the wildcard and fireball meters turn level progress into a filled bar, a glow and
 * the choice to show at all. ShownMeterShare and MeterGlowAlpha are tested as plain functions of
 * an animation, given as start share, end share, time left and duration. The drawing tests set the
 * global level and settings, lay out the HUD and then read the recorded quads. An end share above
 * 1 means that a bonus was earned on the way.
 */
#include "game/play/BonusMeters.h"

#include <algorithm>

#include "tests/game/play/HudFixture.h"

namespace {

class BonusMetersTest : public HudFixture {
 protected:
  void SetUp() override {
    // Rectangles are left, top, right, bottom. Both fill bars run from 100 to 500, so a quarter of
    // a meter is 100 pixels, which the fill tests rely on.
    UseLayout({{"bonus_wildcard", {0, 0, 40, 40}, "bonus_wildcard.png"},
               {"bp_track", {95, 5, 505, 35}, "bp_track.png"},
               {"bp", {100, 10, 500, 30}, "bp.png"},
               {"bp_edge1", {90, 10, 110, 30}, "bp_edge1.png"},
               {"bp_edge2", {490, 10, 510, 30}},
               {"bp_glow1", {80, 0, 520, 40}, "bp_glow1.png"},
               {"bp_glow2", {0, 0, 40, 40}, "bp_glow2.png"},
               {"bonus_bomb", {0, 50, 40, 90}, "bonus_bomb.png"},
               {"bp_bomb_track", {95, 55, 505, 85}, "bp_bomb_track.png"},
               {"bp_bomb", {100, 60, 500, 80}, "bp_bomb.png"},
               {"bp_bomb_edge1", {90, 60, 110, 80}, "bp_bomb_edge1.png"},
               {"bp_bomb_edge2", {490, 60, 510, 80}},
               {"bp_bomb_glow1", {80, 50, 520, 90}, "bp_bomb_glow1.png"},
               {"bp_bomb_glow2", {0, 50, 40, 90}, "bp_bomb_glow2.png"}});
    // One wildcard per 1000 points and one fireball per 20 chips are the divisors behind the
    // expected shares below.
    GameplaySettings.ScorePerWildcard.Values = {1000};
    GameplaySettings.BombBonus.Values = {5};
    GameplaySettings.TilesPerBomb.Values = {20};
  }
};

// With time left, the share moves from start to end by 1 - TimeLeft / Duration; with none left,
// the meter's own 0.4 shows. Past 1 the bar falls to the end share less 1. From 0.8 to 1.3 it is
// full after 0.4 of the time, at 210 ms left. At 70 ms left, two thirds of the remaining time have
// passed, so it shows 1 - 0.7 * 2/3 = 0.5333.
TEST_F(BonusMetersTest, TheShareShownDuringAnAnimation) {
  struct Case {
    const char* Label;
    MeterAnimation Animation;
    float Shown;
  };
  const Case cases[] = {
      {"no animation shows the meter", {0.1f, 0.9f, 0, 350}, 0.4f},
      {"half way up", {0.2f, 0.6f, 175, 350}, 0.4f},
      {"held at its start", {0.3f, 0.3f, 500, 500}, 0.3f},
      {"no duration stays at its start", {0.7f, 0.9f, 100, 0}, 0.7f},
      {"full on its way to a bonus", {0.8f, 1.3f, 210, 350}, 1.0f},
      {"falling back to what is left over", {0.8f, 1.3f, 70, 350}, 0.5333f},
      {"what is left over at the end", {0.8f, 1.3f, 0.001f, 350}, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    EXPECT_NEAR(c.Shown, ShownMeterShare(0.4f, c.Animation), 1e-3f);
  }
}

TEST_F(BonusMetersTest, TheGlowOfAnEarnedBonus) {
  // From 0.5 to 1.5 over 1000 ms: full at 500 ms.
  struct Case {
    float TimeLeft;
    float Alpha;
  };
  // The glow grows until the meter is full and fades until the end: at 750 ms left, half of the
  // way to full has passed, so alpha is 0.5. It stays at 1 for at least 40 ms on both sides of the
  // full moment.
  const Case cases[] = {{1000, 0.0f}, {750, 0.5f}, {540, 1.0f}, {500, 1.0f}, {460, 1.0f}, {250, 0.5f}, {0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TimeLeft);
    EXPECT_NEAR(c.Alpha, MeterGlowAlpha({0.5f, 1.5f, c.TimeLeft, 1000}), 1e-3f);
  }
  EXPECT_EQ(0.0f, MeterGlowAlpha({0.2f, 0.6f, 100, 350})) << "no bonus, no glow";
  // Start and end are equal here, so there is no moment of becoming full to measure from, even
  // though both lie above 1.
  EXPECT_EQ(0.0f, MeterGlowAlpha({1.2f, 1.2f, 100, 350})) << "a meter that does not rise";
}

TEST_F(BonusMetersTest, MetersFillByScoreAndChips) {
  CurrentLevel.Mode = ScoreGoal;
  // Whole steps already earned drop out: 2250 leaves 250 of 1000 and the bomb meter's 25 leaves 5
  // of 20. Both are a quarter, so each bar ends at 100 + 400 / 4 = 200.
  CurrentLevel.Score = 2250;
  CurrentLevel.BombMeter = 25;
  HudLayout hud = Layout();
  DrawBonusMeters(hud, {}, {});
  ExpectRect({100, 10, 200, 30}, QuadOf("bp.png").Screen, "a quarter of the way to the next wildcard");
  ExpectRect({100, 60, 200, 80}, QuadOf("bp_bomb.png").Screen, "5 of 20 chips to the next fireball");
  EXPECT_FALSE(Drew("bp_glow1.png"));
}

TEST_F(BonusMetersTest, AnEmptyMeterShowsItsGrooveUnderTheBar) {
  CurrentLevel.Mode = ScoreGoal;
  CurrentLevel.Score = 0;
  HudLayout hud = Layout();
  DrawBonusMeters(hud, {}, {});
  ExpectRect({95, 5, 505, 35}, QuadOf("bp_track.png").Screen, "the wildcard meter's whole groove");
  ExpectRect({95, 55, 505, 85}, QuadOf("bp_bomb_track.png").Screen, "the fireball meter's whole groove");
  EXPECT_FALSE(Drew("bp.png")) << "nothing filled yet";
  CurrentLevel.Score = 500;
  // Drops the first drawing from the log, so that the order compared below comes from the
  // half-filled meter alone.
  Renderer->ClearLog();
  DrawBonusMeters(hud, {}, {});
  std::vector<std::string> drawn = DrawnTextures();
  EXPECT_LT(std::find(drawn.begin(), drawn.end(), "bp_track.png"), std::find(drawn.begin(), drawn.end(), "bp.png"))
      << "the fill runs in the groove";
}

TEST_F(BonusMetersTest, AFullMeterGlows) {
  CurrentLevel.Mode = ScoreGoal;
  HudLayout hud = Layout();
  // At 500 of 1000 ms left this animation is just passing 1, the moment at which the glow is at
  // full strength.
  DrawBonusMeters(hud, {0.5f, 1.5f, 500, 1000}, {});
  Quad glow = QuadOf("bp_glow1.png");
  EXPECT_FLOAT_EQ(1.0f, glow.Tint.a);
  EXPECT_TRUE(Drew("bp_glow2.png"));
}

// The level's mode can hide both meters; otherwise each depends on its own setting. An empty list
// and a wildcard step of 0 both hide the wildcard meter, the latter because the step is a divisor.
// The icons stand for the whole meter in the checks.
TEST_F(BonusMetersTest, WhichMetersShow) {
  struct Case {
    const char* Label;
    int Mode;
    std::vector<int> WildcardSteps;
    std::vector<int> Fireballs;
    bool Wildcard;
    bool Fireball;
  };
  const Case cases[] = {
      {"both on a score level", ScoreGoal, {1000}, {5}, true, true},
      {"none on a clear-the-chips level", ClearChipsGoal, {1000}, {5}, false, false},
      {"none on a memory level", MemoryGoal, {1000}, {5}, false, false},
      {"no wildcards earned", CollectGoal, {}, {5}, false, true},
      {"a wildcard step of 0 divides nothing", ScoreGoal, {0}, {5}, false, true},
      {"no fireballs earned", TileLayersGoal, {1000}, {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.Mode = c.Mode;
    GameplaySettings.ScorePerWildcard.Values = c.WildcardSteps;
    GameplaySettings.BombBonus.Values = c.Fireballs;
    Renderer->ClearLog();
    // Laid out after the settings change, so each case is drawn from its own values.
    HudLayout hud = Layout();
    DrawBonusMeters(hud, {}, {});
    EXPECT_EQ(c.Wildcard, Drew("bonus_wildcard.png"));
    EXPECT_EQ(c.Fireball, Drew("bonus_bomb.png"));
  }
}

}  // namespace
