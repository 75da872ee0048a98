/*
 * Drives the global Graphics object against a renderer that records calls instead of drawing, and
 * checks the calls, vertices and state that reach it. A test installs a recorder, calls
 * Graphics.Init, draws, and compares the recorder's lists with numbers worked out by hand. The
 * fixture does the first two steps and empties the log, while tests that need a refused Init or a
 * screen of another size install their own recorder. Graphics owns the recorder once it is
 * installed, so the tests hold just a reference.
 */
#include "engine/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

class GraphicsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Graphics.Init());
    recording.ClearLog();
  }

  // This initialiser runs before SetUp, which puts the recorder in place before Init needs a
  // renderer.
  RecordingRenderer& recording = InstallRecordingRenderer();
};

TEST(GraphicsInit, AFailingRendererLeavesTheDrawingStateAlone) {
  RecordingRenderer& recording = InstallRecordingRenderer();
  recording.FailInit = true;
  EXPECT_FALSE(Graphics.Init());
  EXPECT_EQ(recording.Calls, (std::vector<std::string_view>{"Init"}));
  // The size stays 1 x 1 although the recorder offers 1024 x 768: the layer takes the size over
  // only once the renderer has started.
  EXPECT_EQ(Graphics.ScreenWidth, 1);
  EXPECT_EQ(Graphics.ScreenHeight, 1);
}

TEST(GraphicsInit, SendsTheWholeStateInOrder) {
  RecordingRenderer& recording = InstallRecordingRenderer(800, 600);
  ASSERT_TRUE(Graphics.Init());
  std::vector<std::string_view> expected = {"Init",          "SetState",       "SetState",       "SetState",
                                            "SetState",      "SetState",       "SetModelMatrix", "SetViewMatrix",
                                            "SetProjectionMatrix", "SetTextureWrap", "SetColorMask", "SetBlendMode",
                                            "SetAlphaFunc",  "DisableScissor"};
  EXPECT_EQ(recording.Calls, expected);
  EXPECT_EQ(Graphics.ScreenWidth, 800);
  EXPECT_EQ(Graphics.ScreenHeight, 600);
  EXPECT_EQ(recording.States, (std::array<bool, RenderStateCount>{false, false, false, true, false}));
  EXPECT_EQ(recording.AlphaFunc, CompareGreaterOrEqual);
  EXPECT_EQ(recording.AlphaRef, 1);
  EXPECT_EQ(recording.Mask, MaskRgba);
  EXPECT_EQ(recording.Blend, BlendAlpha);
}

TEST_F(GraphicsTest, ProjectionMapsTheScreenOntoClipSpace) {
  struct Case {
    float x, y, z;
    float clipX, clipY;
    const char* label;
  };
  const Case cases[] = {
      {0, 0, 2, -1, 1, "top left"},
      {1024, 768, 2, 1, -1, "bottom right"},
      {512, 384, 2, 0, 0, "centre"},
  };
  // Each sum is one matrix row times (x, y, z, 1), with At taking the row first. On a screen 1024
  // wide, x becomes 2 / 1024 * x - 1, which takes 0 to -1 and 1024 to 1. The y row has the
  // opposite sign, as screen y grows downwards and clip y upwards.
  const Matrix4& p = Graphics.ProjectionMatrix;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    float clipX = p.At(0, 0) * c.x + p.At(0, 1) * c.y + p.At(0, 2) * c.z + p.At(0, 3);
    float clipY = p.At(1, 0) * c.x + p.At(1, 1) * c.y + p.At(1, 2) * c.z + p.At(1, 3);
    EXPECT_NEAR(clipX, c.clipX, 1e-5f);
    EXPECT_NEAR(clipY, c.clipY, 1e-5f);
  }
  // Near plane -10 and far plane 100, as glOrtho takes them: eye z 10 to -100; quads at 2 lie inside.
  auto clipZ = [&](float z) { return p.At(2, 2) * z + p.At(2, 3); };
  // With those planes depth is -(2 * z + 90) / 110: z = 10 gives -1, z = -100 gives 1, and z = 2
  // gives about -0.85.
  EXPECT_NEAR(clipZ(10), -1, 1e-5f);
  EXPECT_NEAR(clipZ(-100), 1, 1e-5f);
  EXPECT_GT(clipZ(2), -1);
}

TEST_F(GraphicsTest, ClipRectanglesSwitchTheScissor) {
  struct Case {
    Rect rect;
    bool scissor;
    const char* label;
  };
  // Both pairs of edges must coincide for a rectangle to mean no clipping. One with no width but
  // some height still turns the scissor on, and reversed corners are passed on as given, unsorted.
  const Case cases[] = {
      {{0, 0, 0, 0}, false, "all zero"},
      {{50, 60, 50, 60}, false, "corners coincide"},
      {{50, 60, 50, 200}, true, "zero width"},
      {{10, 20, 300, 400}, true, "ordinary"},
      {{300, 400, 10, 20}, true, "reversed corners"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Graphics.PushClipRect(c.rect);
    EXPECT_EQ(recording.Scissor, c.scissor);
    if (c.scissor) {
      EXPECT_EQ(recording.ScissorRect, c.rect);
    }
    Graphics.PopClipRect();
    EXPECT_FALSE(recording.Scissor);
  }
}

TEST_F(GraphicsTest, PushAndPopKeepOneLevel) {
  Graphics.PushClipRect({1, 2, 3, 4});
  // One older rectangle is remembered, not a stack: this push replaces the unclipped state that
  // the first push had saved, so two pops can't get back to it.
  Graphics.PushClipRect({5, 6, 7, 8});
  Graphics.PopClipRect();
  EXPECT_EQ(recording.ScissorRect, (Rect{1, 2, 3, 4}));
  Graphics.PopClipRect();
  EXPECT_EQ(recording.ScissorRect, (Rect{1, 2, 3, 4})) << "the second pop has nothing older to bring back";

  Graphics.PushBlendMode(BlendAdditive);
  EXPECT_EQ(recording.Blend, BlendAdditive);
  EXPECT_EQ(Graphics.Blend, BlendAdditive);
  Graphics.PopBlendMode();
  EXPECT_EQ(recording.Blend, BlendAlpha);
  EXPECT_EQ(Graphics.Blend, BlendAlpha);
}

TEST_F(GraphicsTest, BindingTheCurrentTextureAgainCallsNothing) {
  Texture first("first.png");
  first.RendererId = 7;
  Texture second("second.png");
  second.RendererId = 8;
  Graphics.BindTexture(&first);
  Graphics.BindTexture(&first);
  Graphics.BindTexture(&second);
  Graphics.BindTexture(nullptr);
  Graphics.BindTexture(nullptr);
  // Five binds leave four entries. The repeated first.png is dropped, but both null binds are sent
  // on and logged as an empty name, so the shortcut holds for a real texture and not for null.
  EXPECT_EQ(recording.Binds, (std::vector<std::string>{"first.png", "second.png", "", ""}));
  EXPECT_EQ(Graphics.CurrentTexture, nullptr);
}

TEST_F(GraphicsTest, QuadsMapImageCoordinatesIntoTheBoundTexture) {
  Texture padded("padded.png");
  padded.RendererId = 3;
  // The image fills part of its texture, so a coordinate is mapped as offset + coordinate * scale.
  // The right edge gives u = 0.25 + 1 * 0.5 = 0.75, and the bottom edge v = 0.5 + 1 * 0.25 = 0.75.
  padded.UOffset = 0.25f;
  padded.VOffset = 0.5f;
  padded.UScale = 0.5f;
  padded.VScale = 0.25f;
  Color red = Color::Red;
  Graphics.BindTexture(&padded);
  Graphics.DrawQuad({10, 20, 2}, {30, 20, 2}, {10, 40, 2}, {30, 40, 2}, WholeImage, red, red, red, red);
  Graphics.BindTexture(nullptr);
  Graphics.DrawQuad({10, 20, 2}, {30, 20, 2}, {10, 40, 2}, {30, 40, 2}, {0.1f, 0.2f, 0.3f, 0.4f}, red, red, red,
                    red);

  ASSERT_EQ(recording.Draws.size(), 2u);
  const auto& mapped = recording.Draws[0];
  EXPECT_EQ(mapped.Kind, RecordingRenderer::DrawKind::Strip);
  EXPECT_EQ(mapped.TextureName, "padded.png");
  ASSERT_EQ(mapped.Vertices.size(), 4u);
  ExpectVertexAt(mapped.Vertices[0], 10, 20, 0.25f, 0.5f, "top left");
  ExpectVertexAt(mapped.Vertices[1], 30, 20, 0.75f, 0.5f, "top right");
  ExpectVertexAt(mapped.Vertices[2], 10, 40, 0.25f, 0.75f, "bottom left");
  ExpectVertexAt(mapped.Vertices[3], 30, 40, 0.75f, 0.75f, "bottom right");
  EXPECT_EQ(mapped.Vertices[0].color[0], 255);
  EXPECT_EQ(mapped.Vertices[0].color[1], 0);
  EXPECT_EQ(mapped.Vertices[0].z, 2);

  const auto& plain = recording.Draws[1];
  ExpectVertexAt(plain.Vertices[0], 10, 20, 0.1f, 0.2f, "untextured top left");
  ExpectVertexAt(plain.Vertices[3], 30, 40, 0.3f, 0.4f, "untextured bottom right");
  EXPECT_EQ(Graphics.TriangleCount, 4);
  EXPECT_EQ(Graphics.DrawCallCount, 2);
}

TEST(GraphicsFullScreen, CoverCropsTheImageToTheScreen) {
  struct Case {
    int width, height;
    Rect uv;
    const char* label;
  };
  // The image is treated as square and scaled to cover the longer side. On 1024 x 768 the screen
  // shows 768 / 1024 = 0.75 of its height; the other 0.25 is cut in halves, leaving v from 0.125
  // to 0.875.
  const Case cases[] = {
      {1024, 768, {0, 0.125f, 1, 0.875f}, "landscape cuts top and bottom"},
      {768, 1024, {0.125f, 0, 0.875f, 1}, "portrait cuts left and right"},
      {600, 600, {0, 0, 1, 1}, "square"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingRenderer& recording = InstallRecordingRenderer(c.width, c.height);
    ASSERT_TRUE(Graphics.Init());
    Graphics.DrawFullScreen();
    ASSERT_EQ(recording.Draws.size(), 1u);
    const auto& vertices = recording.Draws[0].Vertices;
    float w = static_cast<float>(c.width);
    float h = static_cast<float>(c.height);
    ExpectVertexAt(vertices[0], 0, 0, c.uv.left, c.uv.top, "top left");
    ExpectVertexAt(vertices[3], w, h, c.uv.right, c.uv.bottom, "bottom right");
    EXPECT_EQ(vertices[0].color[3], 255);
  }
}

TEST_F(GraphicsTest, RotatedQuadsTurnClockwiseAboutTheirCentre) {
  Rect rect{10, 20, 50, 40};
  Graphics.DrawQuadRotated(rect, 0, WholeImage, Color::White);
  Graphics.DrawQuadRotated(rect, 90, WholeImage, Color::White);
  ASSERT_EQ(recording.Draws.size(), 2u);
  const auto& straight = recording.Draws[0].Vertices;
  ExpectVertexAt(straight[0], 10, 20, 0, 0, "angle 0 top left");
  ExpectVertexAt(straight[1], 50, 20, 1, 0, "angle 0 top right");
  ExpectVertexAt(straight[2], 10, 40, 0, 1, "angle 0 bottom left");
  ExpectVertexAt(straight[3], 50, 40, 1, 1, "angle 0 bottom right");
  // A quarter turn clockwise on a y-down screen: the top left corner goes to the top right.
  const auto& turned = recording.Draws[1].Vertices;
  // The centre is (30, 30), and the top left corner lies (-20, -10) from it. A quarter turn takes
  // (x, y) to (-y, x), here (10, -20), which puts the corner at (40, 10). Texture coordinates stay
  // with their corner, so the image turns with the quad.
  ExpectVertexAt(turned[0], 40, 10, 0, 0, "90 top left");
  ExpectVertexAt(turned[1], 40, 50, 1, 0, "90 top right");
  ExpectVertexAt(turned[2], 20, 10, 0, 1, "90 bottom left");
  ExpectVertexAt(turned[3], 20, 50, 1, 1, "90 bottom right");
}

TEST_F(GraphicsTest, LinesAreBlackQuadsAcrossTheSegment) {
  Graphics.DrawLine({10, 10, 2}, {110, 10, 2}, 3);
  // A segment without length has no direction to set the width across. All four vertices must fall
  // on the point itself; a NaN from dividing by the zero length would fail the exact comparisons
  // below.
  Graphics.DrawLine({5, 5, 2}, {5, 5, 2}, 3);
  ASSERT_EQ(recording.Draws.size(), 2u);
  const auto& line = recording.Draws[0].Vertices;
  EXPECT_NEAR(std::fabs(line[0].y - line[2].y), 6, 1e-4f) << "twice the half width";
  EXPECT_NEAR(line[0].x, 10, 1e-4f);
  EXPECT_NEAR(line[1].x, 110, 1e-4f);
  EXPECT_EQ(line[0].color[0], 0);
  EXPECT_EQ(line[0].color[3], 255);
  for (const Vertex& vertex : recording.Draws[1].Vertices) {
    EXPECT_EQ(vertex.x, 5);
    EXPECT_EQ(vertex.y, 5);
  }
}

TEST_F(GraphicsTest, RectOutlineDrawsFourLinesRoundTheCorners) {
  Graphics.DrawRectOutline({10, 20}, {110, 220}, 5);
  ASSERT_EQ(recording.Draws.size(), 4u);
  // Each line starts where the previous one ended: left, bottom, right, top.
  const float starts[4][2] = {{10, 20}, {10, 220}, {110, 220}, {110, 20}};
  for (int i = 0; i < 4; ++i) {
    const auto& v = recording.Draws[i].Vertices;
    // Vertices 0 and 2 lie equally far on either side of the line, so their midpoint is its start
    // whatever the width.
    EXPECT_NEAR((v[0].x + v[2].x) / 2, starts[i][0], 1e-4f) << "line " << i;
    EXPECT_NEAR((v[0].y + v[2].y) / 2, starts[i][1], 1e-4f) << "line " << i;
  }
}

TEST_F(GraphicsTest, RectListsGoOutAsOneTriangleList) {
  std::vector<TexturedRect> rects = {
      {{0, 0, 10, 20}, {0, 0, 1, 1}},
      {{100, 100, 110, 120}, {0.5f, 0.25f, 1, 0.5f}},
  };
  Graphics.DrawRects(rects, {0.5f, 2});
  ASSERT_EQ(recording.Draws.size(), 1u);
  const auto& draw = recording.Draws[0];
  EXPECT_EQ(draw.Kind, RecordingRenderer::DrawKind::Triangles);
  ASSERT_EQ(draw.Vertices.size(), 12u);
  // Six vertices stand for each rectangle, so the second begins at index 6. Within the six, 0 is
  // the top left, 4 the bottom right and 5 the bottom left.
  ExpectVertexAt(draw.Vertices[0], 0, 0, 0, 0, "first top left");
  ExpectVertexAt(draw.Vertices[4], 10, 20, 0.5f, 2, "first bottom right");
  ExpectVertexAt(draw.Vertices[6], 100, 100, 0.25f, 0.5f, "second top left");
  ExpectVertexAt(draw.Vertices[11], 100, 120, 0.25f, 1, "second bottom left");
  EXPECT_EQ(draw.Vertices[7].color[2], 255);
  EXPECT_EQ(Graphics.DrawCallCount, 1);
  EXPECT_EQ(Graphics.TriangleCount, 4);

  // One rectangle needs 6 vertices, yet the array keeps the 12 of the call before, so its size
  // says nothing about how many vertices the latest call uses.
  Graphics.DrawRects(std::vector<TexturedRect>(1), {1, 1});
  EXPECT_EQ(Graphics.VertexScratch.size(), 12u) << "the scratch array never shrinks";
}

TEST_F(GraphicsTest, FramesStartClearedWithZeroCounters) {
  Graphics.DrawQuadCentered({50, 50}, {10, 10}, WholeImage, Color::White);
  Graphics.BeginFrame();
  EXPECT_EQ(Graphics.TriangleCount, 0);
  EXPECT_EQ(Graphics.DrawCallCount, 0);
  Graphics.EndFrame();
  EXPECT_EQ(recording.Clears, (std::vector<Color>{Color::Black}));
  // The quad's own calls come earlier in the log, so just the last six are compared. The viewport
  // and matrices go out before the renderer's BeginFrame, and the clear after it.
  std::vector<std::string_view> frame(recording.Calls.end() - 6, recording.Calls.end());
  EXPECT_EQ(frame, (std::vector<std::string_view>{"SetViewport", "SetModelMatrix", "SetProjectionMatrix",
                                                  "BeginFrame", "Clear", "EndFrame"}));
}

TEST_F(GraphicsTest, CentredQuadsSpanHalfTheSizeEachWay) {
  Graphics.DrawQuadCentered({50, 60}, {20, 10}, WholeImage, Color::Green);
  const auto& v = recording.Draws.at(0).Vertices;
  ExpectVertexAt(v[0], 40, 55, 0, 0, "top left");
  ExpectVertexAt(v[3], 60, 65, 1, 1, "bottom right");
  EXPECT_EQ(v[0].color[1], 255);
}

}  // namespace
