/*
 * Checks the score bar's fill and the places of its three stars. The fill is a share of the gold
 * score, and the stars stand on the same scale, so the scores set up here fix the positions
 * expected later. One test asks for the fill alone; the other draws the bar and reads back the
 * star positions and the recorded quads.
 */
#include "game/play/ScoreBar.h"

#include "game/field/Field.h"
#include "tests/game/play/HudFixture.h"

namespace {

class ScoreBarTest : public HudFixture {
 protected:
  void SetUp() override {
    // The bar from its empty end at x 100 to its full end at 500; the stars hang 40 below it.
    UseLayout({{"scp_mount", {80, 180, 520, 220}, "scp_mount.png"},
               {"scp_green", {100, 190, 500, 210}, "scp_green.png"},
               {"scp_edge1", {90, 190, 110, 210}, "scp_edge1.png"},
               {"scp_edge2", {490, 190, 510, 210}},
               {"scp_stick1", {98, 185, 102, 215}, "scp_stick1.png"},
               {"star1", {90, 230, 110, 250}, "star1.png"},
               {"star2", {0, 0, 30, 30}, "star2.png"},
               {"star3", {0, 0, 40, 40}, "star3.png"}});
    // On the scale up to 4000 the stars fall at 1/4, 1/2 and the full length of the bar.
    CurrentLevel.CompleteScore = 1000;
    CurrentLevel.SilverScore = 2000;
    CurrentLevel.GoldScore = 4000;
  }
};

TEST_F(ScoreBarTest, HowFullTheBarIs) {
  struct Case {
    const char* Label;
    int Mode;
    int Score;
    int Gold;
    float Fill;
  };
  // A reached tile goal counts as at least the first star: with no points the fill is 1000 / 4000
  // = 0.25, but 3000 points give 0.75, the larger. A gold score of 0 gives a full bar, with no
  // division by it.
  const Case cases[] = {
      {"half the gold score", ScoreGoal, 2000, 4000, 0.5f},
      {"past the gold score", ScoreGoal, 9000, 4000, 1.0f},
      {"a level without a gold score", ScoreGoal, 0, 0, 1.0f},
      {"a reached tile goal shows its first star", TileLayersGoal, 0, 4000, 0.25f},
      {"a score past the first star counts more", TileLayersGoal, 3000, 4000, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.Mode = c.Mode;
    CurrentLevel.Score = c.Score;
    CurrentLevel.GoldScore = c.Gold;
    CurrentField = std::make_unique<Field>();  // no cell has layers: the goal is reached
    EXPECT_FLOAT_EQ(c.Fill, ScoreBarFill());
  }
}

TEST_F(ScoreBarTest, TheStarsStandAtTheirScoresAndTheFillReachesTheScore) {
  // 3000 / 4000 = 0.75, so on a bar of 400 pixels the fill ends at 100 + 300 = 400.
  CurrentLevel.Score = 3000;
  std::array<Point, 3> stars{};
  HudLayout hud = Layout();
  DrawScoreBar(hud, stars);
  Quad fill = QuadOf("scp_green.png");
  ExpectRect({100, 190, 400, 210}, fill.Screen, "the fill to three quarters");
  ExpectRect({0, 0, 0.75f, 1}, fill.UV, "its texture cut as far");
  ExpectRect({390, 190, 410, 210}, QuadOf("scp_edge1.png").Screen, "the knob on the fill's end");
  // The bar's start plus its share of 400 pixels: 100 + 100, 100 + 200 and 100 + 400.
  EXPECT_FLOAT_EQ(200, stars[0].x);
  EXPECT_FLOAT_EQ(300, stars[1].x);
  EXPECT_FLOAT_EQ(500, stars[2].x);
  for (const Point& star : stars) EXPECT_FLOAT_EQ(240, star.y);
  // Centred on (500, 240) with its 40 by 40 size; the position in its layout entry plays no part.
  ExpectRect({480, 220, 520, 260}, QuadOf("star3.png").Screen, "the third star in its own size");
  int sticks = 0;
  // The third star stands at the bar's end and gets no stick.
  for (const Quad& quad : Quads()) sticks += quad.Texture == "scp_stick1.png" ? 1 : 0;
  EXPECT_EQ(2, sticks) << "sticks at the first two stars";
}

}  // namespace
