/*
 * Checks frames that are held as lists of draw calls: the box of pixels a draw may touch, the
 * boxes in which two held frames differ, and the replay of a frame into a recording renderer,
 * whole or for one box. The helpers build an 800 x 600 state, quads in screen pixels, and a frame
 * of three quads whose middle one can move or change its blend mode. Quads count rows from the top
 * and boxes from the bottom, so a quad's expected row is 600 less its bottom edge.
 */
#include "engine/graphics/HeldFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/recording/RecordingRenderer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

DrawState ScreenState() { return ScreenDrawState(ScreenWidth, ScreenHeight); }

std::array<Vertex, 4> Quad(float left, float top, float right, float bottom) {
  std::array<Vertex, 4> corners;
  corners[0].x = left;
  corners[0].y = top;
  corners[1].x = right;
  corners[1].y = top;
  corners[2].x = left;
  corners[2].y = bottom;
  corners[3].x = right;
  corners[3].y = bottom;
  return corners;
}

ScissorBox FootprintOfQuad(const std::array<Vertex, 4>& quad, const DrawState& state) {
  return FootprintOf(quad.data(), 4, nullptr, 0, state);
}

// A frame of three quads: a background, a moving one at x, and one on top.
HeldFrame FrameWithQuadAt(float x, BlendMode middleBlend = BlendAlpha) {
  DrawState state = ScreenState();
  HeldFrame frame;
  frame.HoldClear(Color::Black, state);
  frame.HoldTriangleStrip(Quad(0, 0, 800, 600).data(), 4, state);
  // The mode is given twice: as a held call that Replay sends on, and in the state that goes with
  // the draw. The two must change together, or the held draw would tell of another mode than the
  // one replayed.
  frame.HoldBlendMode(middleBlend);
  state.Blend = middleBlend;
  frame.HoldTriangleStrip(Quad(x, 100, x + 50, 150).data(), 4, state);
  frame.HoldBlendMode(BlendAlpha);
  state.Blend = BlendAlpha;
  frame.HoldTriangleStrip(Quad(600, 500, 700, 550).data(), 4, state);
  return frame;
}

// A footprint holds every pixel the draw covers and at most a pixel or two more on each side,
// whatever the rounding of the transform.
void ExpectAround(const ScissorBox& footprint, const ScissorBox& covered) {
  // SharedBox is the overlap, so it equals the covered box only if the footprint contains all of
  // it.
  EXPECT_EQ(SharedBox(footprint, covered), covered) << "holds what the draw covers";
  EXPECT_LE(covered.X - footprint.X, 2);
  EXPECT_LE(covered.Y - footprint.Y, 2);
  EXPECT_LE(footprint.X + footprint.Width - covered.X - covered.Width, 2);
  EXPECT_LE(footprint.Y + footprint.Height - covered.Y - covered.Height, 2);
}

void ExpectAround(const std::vector<ScissorBox>& footprints, const std::vector<ScissorBox>& covered) {
  ASSERT_EQ(footprints.size(), covered.size());
  for (std::size_t i = 0; i < covered.size(); ++i) ExpectAround(footprints[i], covered[i]);
}

std::vector<ScissorBox> ChangesBetween(const HeldFrame& earlier, const HeldFrame& later) {
  ChangedArea area;
  later.AddChangesSince(earlier, area);
  return area.List();
}

}  // namespace

TEST(DrawFootprint, IsTheDrawsPixelsAPixelWiderWithinTheScreenAndTheScissor) {
  DrawState state = ScreenState();
  // Frame-buffer rows count from the bottom: screen rows 100 to 150 are 450 to 500.
  ExpectAround(FootprintOfQuad(Quad(10.5f, 100, 60, 150), state), {10, 450, 50, 50});
  // The quad reaches from -100 to 10 both ways; 10 columns and 10 rows are left on the screen, the
  // rows from 600 - 10 = 590 up.
  ExpectAround(FootprintOfQuad(Quad(-100, -100, 10, 10), state), {0, 590, 10, 10});
  EXPECT_EQ(FootprintOfQuad(Quad(-100, -100, 10, 10), state).X, 0) << "within the screen";
  EXPECT_EQ(BoxPixels(FootprintOfQuad(Quad(900, 0, 1000, 10), state)), 0) << "right of the screen";
  state.ScissorOn = true;
  state.Scissor = {0, 0, 30, 600};
  ExpectAround(FootprintOfQuad(Quad(10, 100, 60, 150), state), {10, 450, 20, 50});
  EXPECT_EQ(FootprintOfQuad(Quad(10, 100, 60, 150), state).Width + FootprintOfQuad(Quad(10, 100, 60, 150), state).X, 30)
      << "within the scissor";
  EXPECT_EQ(ClearedBoxOf(state), (ScissorBox{0, 0, 30, 600}));
}

TEST(DrawFootprint, IsTheWholeScreenWhereAVertexLiesBehindTheEye) {
  DrawState state = ScreenState();
  state.Projection.At(3, 3) = 0;  // w = 0: no place on the screen
  // No position can be worked out for the vertices, and the whole screen is the one box sure to
  // hold the draw.
  EXPECT_EQ(FootprintOfQuad(Quad(10, 10, 20, 20), state), (ScissorBox{0, 0, ScreenWidth, ScreenHeight}));
}

TEST(DrawFootprint, OfIndexedTrianglesCountsTheVerticesTheIndicesName) {
  DrawState state = ScreenState();
  std::array<Vertex, 4> corners = Quad(10, 10, 20, 20);
  corners[3].x = 700;  // named by no index
  const std::uint16_t indices[] = {0, 1, 2};
  ExpectAround(FootprintOf(corners.data(), 4, indices, 3, state), {10, 580, 10, 10});
}

TEST(HeldFrame, ChangesAreWhereDrawsDifferInEitherFrame) {
  HeldFrame first = FrameWithQuadAt(100);
  EXPECT_TRUE(ChangesBetween(first, FrameWithQuadAt(100)).empty()) << "the same frame again";
  // The moved quad's place before and after, far enough apart to stay two boxes.
  std::vector<ScissorBox> moved = ChangesBetween(first, FrameWithQuadAt(300));
  // The later frame's box comes first, and the helper compares by index, so the order is part of
  // the check.
  ExpectAround(moved, {{300, 450, 50, 50}, {100, 450, 50, 50}});
  // The same vertices in another blend mode.
  ExpectAround(ChangesBetween(first, FrameWithQuadAt(100, BlendAdditive)), {{100, 450, 50, 50}});
}

TEST(HeldFrame, ADrawMoreOrLessChangesWhatLiesBetweenTheFirstAndLastDifference) {
  DrawState state = ScreenState();
  HeldFrame fewer = FrameWithQuadAt(100);
  HeldFrame more = FrameWithQuadAt(100);
  more.HoldTriangleStrip(Quad(20, 20, 40, 40).data(), 4, state);
  // The three draws that both frames share add nothing. The fourth gives the same box whichever
  // frame holds it, since a draw that vanished changes the screen as much as a new one.
  ExpectAround(ChangesBetween(fewer, more), {{20, 560, 20, 20}});
  ExpectAround(ChangesBetween(more, fewer), {{20, 560, 20, 20}});
}

TEST(HeldFrame, ReplaysEveryCallInOrderAndWithinABoxOnlyTheDrawsThatTouchIt) {
  HeldFrame frame = FrameWithQuadAt(100);
  frame.HoldScissor({1, 2, 3, 4});
  frame.HoldDisableScissor();
  frame.HoldState(StateLighting, true);
  frame.HoldViewport();
  RecordingRenderer whole;
  frame.Replay(whole);
  EXPECT_EQ(whole.Calls, (std::vector<std::string_view>{"Clear", "DrawTriangleStrip", "SetBlendMode", "DrawTriangleStrip",
                                                        "SetBlendMode", "DrawTriangleStrip", "SetScissor",
                                                        "DisableScissor", "SetState", "SetViewport"}));
  ASSERT_EQ(whole.Draws.size(), 3u);
  EXPECT_EQ(whole.Draws[1].Vertices[3].x, 150) << "the vertices as held";
  EXPECT_EQ(whole.Draws[1].Blend, BlendAlpha);

  RecordingRenderer within;
  // The box covers columns 90 to 110 and rows 440 to 460 from the bottom. It overlaps the middle
  // quad, at columns 100 to 150 and rows 450 to 500, but not the one at columns 600 to 700. Calls
  // that set state are replayed all the same, since later draws depend on them.
  ScissorBox box{90, 440, 20, 20};
  frame.Replay(within, &box);
  EXPECT_EQ(within.Calls, (std::vector<std::string_view>{"Clear", "DrawTriangleStrip", "SetBlendMode", "DrawTriangleStrip",
                                                         "SetBlendMode", "SetScissor", "DisableScissor", "SetState",
                                                         "SetViewport"}))
      << "the quad on top lies outside the box";
}
