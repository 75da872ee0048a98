#include "game/field/FieldDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontManager.h"
#include "tests/game/field/FieldArtFixture.h"

namespace {

using FieldDrawingTest = FieldArtFixture;

TEST_F(FieldDrawingTest, ThePassesDrawInTheirOrder) {
  Build({"1 1j 2 bf2"});
  field().TutorialSteps = {{{0, 0}, {0, 1}, {0, 2}}};
  field().TutorialStep = 0;
  field().OnTouchDown(Centre({0, 0}));
  Recording->ClearLog();
  DrawField(field());
  const std::vector<std::string> expected = {
      "border_8.png",     // the field's outline
      "t_atlas.png",      // every cell's background in one batch
      "t_1.png",          // the chips, row by row
      "t_2.png",          //
      "t_1_bonus1.png",   // the bonus overlays above them
      "border_8_hl.png",  // the selection's outline
      "rock.png",         // the obstacles
      "tilelocked.png",   // the cell the tutorial's step leaves out
  };
  EXPECT_EQ(expected, DrawnTextures());
  ASSERT_EQ(1u, DrawsOf("t_atlas.png").size());
  EXPECT_EQ(4u * 6, DrawsOf("t_atlas.png")[0]->Vertices.size()) << "four cells, six vertices each";
  EXPECT_EQ(field().BorderQuads.size() * 6, DrawsOf("border_8.png")[0]->Vertices.size());
}

TEST_F(FieldDrawingTest, TheOutlinesAreScaledToTheirImagesShareOfTheTexture) {
  Build({"1"});
  DrawField(field());
  // The 64 x 80 border lies in a 64 x 128 texture: its top strip's lower edge, v 0.1 of the
  // image, is 0.0625 of the texture.
  const RecordingRenderer::Draw& border = *DrawsOf("border_8.png").at(0);
  EXPECT_FLOAT_EQ(1.0f, border.Vertices[1].u);
  EXPECT_FLOAT_EQ(0.0625f, border.Vertices[2].v);
}

TEST_F(FieldDrawingTest, BackgroundsShowTheirTileLayersAndLightUpWhileSelected) {
  Build({"1 1y 1x 1w"});
  field().OnTouchDown(Centre({0, 0}));
  struct Case {
    const char* label;
    FieldState state;
    Rect uvOfCellZero;
  };
  const Case cases[] = {
      {"selected in play", Play, {0.0f, 0.25f, 0.25f, 0.5f}},
      {"selected while removed", RemoveChain, {0.0f, 0.0f, 0.25f, 0.25f}},
  };
  for (const Case& c : cases) {
    field().State = c.state;
    Recording->ClearLog();
    DrawField(field());
    const std::vector<Vertex>& batch = DrawsOf("t_atlas.png").at(0)->Vertices;
    ASSERT_EQ(24u, batch.size()) << c.label;
    ExpectVertexAt(batch[0], 0.0f, 0.0f, c.uvOfCellZero.left, c.uvOfCellZero.top, c.label);
    ExpectVertexAt(batch[4], 78.0f, 78.0f, c.uvOfCellZero.right, c.uvOfCellZero.bottom, c.label);
  }
  // One, two and three layers: the atlas's top row from its second region on.
  const std::vector<Vertex>& batch = DrawsOf("t_atlas.png").at(0)->Vertices;
  ExpectVertexAt(batch[6], 78.0f, 0.0f, 0.25f, 0.0f, "one layer");
  ExpectVertexAt(batch[12], 156.0f, 0.0f, 0.5f, 0.0f, "two layers");
  ExpectVertexAt(batch[18], 234.0f, 0.0f, 0.75f, 0.0f, "three layers");
}

TEST_F(FieldDrawingTest, BackgroundsTurnAFullTurnWhileTheLevelEnds) {
  Build({"1"});
  field().State = WinPause;
  field().StateTimer = 650.0f;  // half the pause
  DrawField(field());
  EXPECT_TRUE(DrawsOf("t_atlas.png").empty()) << "no batch: each background is drawn at once";
  const std::vector<const RecordingRenderer::Draw*> backgrounds = DrawsOf("t_f0.png");
  ASSERT_EQ(1u, backgrounds.size());
  // Half a turn about the cell's centre: the top-left corner ends at the bottom right.
  EXPECT_NEAR(78.0f, backgrounds[0]->Vertices[0].x, 1e-3f);
  EXPECT_NEAR(78.0f, backgrounds[0]->Vertices[0].y, 1e-3f);
}

TEST_F(FieldDrawingTest, TheProgressOfAStateRunsDownWithItsTimer) {
  Build({"1"});
  struct Case {
    FieldState state;
    float timer;
    float progress;
  };
  const Case cases[] = {
      {Play, -500.0f, 1.0f},  {Refill, 350.0f, 1.0f},          {Refill, 105.0f, 0.3f},
      {WinPause, 0.0f, 0.0f}, {ContinueOffer, -1.0f, 1.0f / 3000}, {ContinueOffer, -1500.0f, 0.5f},
  };
  for (const Case& c : cases) {
    field().State = c.state;
    field().StateTimer = c.timer;
    EXPECT_NEAR(c.progress, StateProgress(field()), 1e-6f) << c.state << " at " << c.timer;
  }
}

TEST_F(FieldDrawingTest, AnObstacleMovesBetweenItsCellsAndShowsItsHitPoints) {
  LoadTestFonts();
  Build({"1f2 2"});
  Obstacle& rock = *field().At({0, 0}).Obstacle;
  rock.Moving = 1;
  rock.Target = &field().At({0, 1});
  rock.MoveAnim = 500.0f;  // half of its move time
  Recording->ClearLog();
  DrawField(field());
  const std::vector<const RecordingRenderer::Draw*> rocks = DrawsOf("rock.png");
  ASSERT_EQ(1u, rocks.size());
  EXPECT_FLOAT_EQ(78.0f, QuadCentre(*rocks[0]).x) << "half-way between the two cells";
  EXPECT_FLOAT_EQ(39.0f, QuadCentre(*rocks[0]).y);
  EXPECT_FLOAT_EQ(78.0f, QuadWidth(*rocks[0]));
  // The digit follows in the font's glyphs, around its point at the rock's lower left.
  std::size_t glyphs = 0;
  for (const RecordingRenderer::Draw& draw : Recording->Draws) {
    if (&draw <= rocks[0]) continue;
    ++glyphs;
    Point centre = QuadCentre(draw);
    EXPECT_NEAR(78.0f - 0.3f * 78, centre.x, 12.0f);
    EXPECT_NEAR(39.0f + 0.3f * 78, centre.y, 15.0f);
  }
  EXPECT_EQ(1u, glyphs) << "one digit: 2";
}

TEST_F(FieldDrawingTest, WithoutArtOnlyTheOutlinesAreDrawnUntextured) {
  GameTextures = GameTextureRecord();
  ClearChipSpriteSets();
  Build({"1j 2 a"});
  field().OnTouchDown(Centre({0, 0}));
  Recording->ClearLog();
  DrawField(field());
  ASSERT_EQ(2u, Recording->Draws.size()) << "the field's and the selection's outlines";
  for (const RecordingRenderer::Draw& draw : Recording->Draws) EXPECT_EQ("", draw.TextureName);
}

}  // namespace
