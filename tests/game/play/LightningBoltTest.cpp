/*
 * Checks a lightning bolt in three stages: how many points a given length needs, where those
 * points are put, and how the finished strip is drawn. The point tests call their functions
 * directly and read the bolt back, while the drawing tests hand over a fixed bolt and inspect what
 * the recording renderer logged. Since the inner points are random, they are checked against
 * bounds over repeated rounds and not against exact places.
 */
#include "game/play/LightningBolt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/game/play/EffectsFixture.h"

namespace {

class LightningBoltTest : public EffectsFixture {
 protected:
  void WriteMoreData() override {
    // The base fixture's files are written first and the two lightning textures added beside them.
    // The names must stay as they are, since the drawing test expects the passes to use them.
    EffectsFixture::WriteMoreData();
    for (const char* name : {"lightning.png", "lightning2.png"}) {
      std::vector<std::uint8_t> png = EncodePng(16, 16, 4, SolidPixels(16, 16, {255, 255, 255, 255}));
      Folders.Data.WriteFile(name, std::string(png.begin(), png.end()));
    }
  }

  // A straight bolt of two segments along y = 100, glow 9 and core 3 pixels either side.
  static LightningBolt StraightBolt() {
    LightningBolt bolt;
    bolt.From = {0, 100};
    bolt.To = {100, 100};
    bolt.GlowWidth = 9;
    bolt.CoreWidth = 3;
    bolt.GlowColor = {1, 0, 0, 1};
    bolt.PointCount = 3;
    bolt.Points[0] = {0, 100};
    bolt.Points[1] = {50, 100};
    bolt.Points[2] = {100, 100};
    return bolt;
  }
};

TEST_F(LightningBoltTest, ABoltHasAPointPerSegmentLengthAndOneMoreUpTo64) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* label;
    Point from;
    Point to;
    float segment;
    int points;
  };
  // The count is the whole number of segments that fit, plus one: 100 / 25 gives 4 + 1 = 5, and
  // the slant of 60 by 80 is 100 long, so 100 / 30 gives 3 + 1 = 4. 2000 / 10 would give 201 and
  // is cut to 64. Lengths or segments that can't be divided sensibly give a single point.
  const Case cases[] = {
      {"100 pixels at 25", {0, 0}, {100, 0}, 25, 5},
      {"100 pixels on a slant at 30", {0, 0}, {60, 80}, 30, 4},
      {"2000 pixels at 10 are capped", {0, 0}, {0, 2000}, 10, 64},
      {"no length", {5, 5}, {5, 5}, 25, 1},
      {"a segment of length 0", {0, 0}, {100, 0}, 0, 1},
      {"a negative segment", {0, 0}, {100, 0}, -5, 1},
      {"an end that is no number", {0, 0}, {nan, 0}, 25, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.points, LightningPointCount(c.from, c.to, c.segment)) << c.label;
}

TEST_F(LightningBoltTest, ItsEndsAreExactAndItsInnerPointsStayWithinTheirJitterOfTheLine) {
  LightningBolt bolt;
  bolt.From = {10, 20};
  bolt.To = {310, 420};  // 500 pixels long, along (0.6, 0.8)
  bolt.Amplitude = 12;
  // Six points make five segments of 500 / 5 = 100 pixels, so inner point i belongs at 100 * i
  // along the line.
  bolt.PointCount = 6;
  // Sideways by up to the amplitude, then up to 3 pixels either way on each axis.
  const float reach = 12 + 3 * std::sqrt(2.0f);
  bool jagged = false;
  for (int round = 0; round < 20; ++round) {
    RegenerateLightningPoints(bolt);
    EXPECT_EQ(10, bolt.Points[0].x);
    EXPECT_EQ(20, bolt.Points[0].y);
    EXPECT_EQ(310, bolt.Points[5].x);
    EXPECT_EQ(420, bolt.Points[5].y);
    for (int i = 1; i < 5; ++i) {
      float dx = bolt.Points[i].x - 10;
      float dy = bolt.Points[i].y - 20;
      // The offset from the start is split by the line's direction (0.6, 0.8) and its normal (0.8,
      // -0.6), which separates drift along the bolt from sideways jitter.
      float along = dx * 0.6f + dy * 0.8f;
      float across = dx * 0.8f - dy * 0.6f;
      EXPECT_NEAR(100.0f * i, along, 3 * std::sqrt(2.0f) + 1e-3f) << "point " << i << " keeps its place";
      EXPECT_LE(std::fabs(across), reach + 1e-3f) << "point " << i;
      // Gathered over the rounds, because a single random point may well land close to the line.
      jagged = jagged || std::fabs(across) > 1;
    }
  }
  EXPECT_TRUE(jagged) << "the inner points leave the straight line";
}

TEST_F(LightningBoltTest, AGlowPassThenACorePassEachAQuadPerSegment) {
  DrawLightning(StraightBolt());
  ASSERT_EQ(2u, Recording->Draws.size());
  const RecordingRenderer::Draw& glow = Recording->Draws[0];
  const RecordingRenderer::Draw& core = Recording->Draws[1];
  EXPECT_EQ(RecordingRenderer::DrawKind::Triangles, glow.Kind);
  EXPECT_EQ("lightning.png", glow.TextureName);
  EXPECT_EQ(BlendAdditive, glow.Blend);
  EXPECT_EQ("lightning2.png", core.TextureName);
  EXPECT_EQ(BlendAlpha, core.Blend);
  ASSERT_EQ(12u, glow.Vertices.size()) << "six vertices for each of two segments";
  ASSERT_EQ(12u, core.Vertices.size());
  // Each segment reaches 0.08 pixels past its end along the bolt.
  ExpectVertexAt(glow.Vertices[0], 0, 91, 0, 0, "start, one side");
  // The first texture coordinate runs along the segment and the second across it; y 91 is 100 less
  // the glow's 9.
  ExpectVertexAt(glow.Vertices[1], 50.08f, 91, 1, 0, "end, one side");
  ExpectVertexAt(glow.Vertices[2], 0, 109, 0, 1, "start, other side");
  ExpectVertexAt(glow.Vertices[5], 50.08f, 109, 1, 1, "end, other side");
  ExpectVertexAt(glow.Vertices[6], 50, 91, 0, 0, "the second segment starts at the middle point");
  ExpectVertexAt(core.Vertices[11], 100.08f, 103, 1, 1, "the core is 3 pixels wide either side");
  EXPECT_EQ(255, glow.Vertices[0].color[0]);
  EXPECT_EQ(0, glow.Vertices[0].color[1]) << "the glow in its colour";
  EXPECT_EQ(255, core.Vertices[0].color[1]) << "the core white";
  // Two passes of two segments with two triangles to a quad: 2 * 2 * 2 = 8.
  EXPECT_EQ(8, Graphics.TriangleCount);
  EXPECT_EQ(2, Graphics.DrawCallCount);
  EXPECT_EQ(BlendAlpha, Graphics.Blend) << "the blend mode as before";
}

TEST_F(LightningBoltTest, WithoutItsTexturesAPassIsDrawnUntexturedAndAOnePointBoltNotAtAll) {
  // Emptying the texture manager leaves both lookups without a result, yet the two passes must
  // still be drawn.
  TextureManagerInstance.Reset();
  DrawLightning(StraightBolt());
  ASSERT_EQ(2u, Recording->Draws.size());
  EXPECT_EQ("", Recording->Draws[0].TextureName);
  EXPECT_EQ("", Recording->Draws[1].TextureName);

  LightningBolt dot;
  dot.PointCount = 1;
  Recording->ClearLog();
  DrawLightning(dot);
  EXPECT_TRUE(Recording->Draws.empty());
}

}  // namespace
