/*
 * Checks when a quad shows exactly one texel per screen pixel. Each case gives a screen rectangle
 * and a texture rectangle, Corners turns them into four vertices, and ShowsTexelForTexel judges
 * these under the draw state of an 800 x 600 screen. The second test takes a quad that passes and
 * spoils one condition at a time.
 */
#include "engine/graphics/TexelForTexel.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

DrawState ScreenState() { return ScreenDrawState(ScreenWidth, ScreenHeight); }

struct QuadCase {
  const char* Name;
  // Screen rectangle and texture rectangle, as the drawing layer hands a quad's corners over.
  float Left, Top, Right, Bottom;
  float U0, V0, U1, V1;
  bool TexelForTexel;
};

// The corners go top left, top right, bottom left, bottom right, the order of a triangle strip.
std::array<Vertex, 4> Corners(const QuadCase& c) {
  std::array<Vertex, 4> corners;
  const float xs[] = {c.Left, c.Right, c.Left, c.Right};
  const float ys[] = {c.Top, c.Top, c.Bottom, c.Bottom};
  const float us[] = {c.U0, c.U1, c.U0, c.U1};
  const float vs[] = {c.V0, c.V0, c.V1, c.V1};
  for (int i = 0; i < 4; ++i) {
    corners[i].x = xs[i];
    corners[i].y = ys[i];
    corners[i].u = us[i];
    corners[i].v = vs[i];
  }
  return corners;
}

}  // namespace

TEST(TexelForTexel, HoldsForAQuadLinedUpOnWholePixelsAndTexelsWithAsManyOfEach) {
  // A 256 x 128 texture.
  const QuadCase cases[] = {
      {"the whole texture at its size", 10, 20, 266, 148, 0, 0, 1, 1, true},
      {"mirrored", 266, 20, 10, 148, 0, 0, 1, 1, true},
      {"a region of it on whole texels", 100, 100, 164, 132, 0.25f, 0.5f, 0.5f, 0.75f, true},
      {"half a pixel off", 10.5f, 20, 266.5f, 148, 0, 0, 1, 1, false},
      {"larger than its texels", 10, 20, 330, 180, 0, 0, 1, 1, false},
      {"smaller", 10, 20, 138, 84, 0, 0, 1, 1, false},
      {"a region half a texel off", 100, 100, 164, 132, 0.25f + 0.5f / 256, 0.5f, 0.5f + 0.5f / 256, 0.75f, false},
      {"no pixels", 10, 20, 10, 20, 0, 0, 0, 0, false},
  };
  // In the region case u runs from 0.25 to 0.5 of 256 texels, which is 64 to 128: 64 texels over
  // 64 pixels, both on whole numbers. Mirroring keeps that count, so it passes as well.
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ShowsTexelForTexel(Corners(c).data(), ScreenState(), 256, 128), c.TexelForTexel);
  }
}

TEST(TexelForTexel, DoesNotHoldTurnedOrWithoutATextureSize) {
  QuadCase straight{"", 10, 20, 266, 148, 0, 0, 1, 1, true};
  std::array<Vertex, 4> turned = Corners(straight);
  // The same texels along the other axis: a quarter turn.
  std::swap(turned[1].u, turned[2].u);
  // With corners 1 and 2 exchanged, u grows down the screen and v across it.
  std::swap(turned[1].v, turned[2].v);
  EXPECT_FALSE(ShowsTexelForTexel(turned.data(), ScreenState(), 256, 128));
  EXPECT_FALSE(ShowsTexelForTexel(Corners(straight).data(), ScreenState(), 0, 128));
  // The vertices stay on whole pixels here; only the matrix moves them off, so it has to be taken
  // into account.
  DrawState moved = ScreenState();
  moved.ModelView.At(0, 3) = 0.25f;  // a quarter pixel right
  EXPECT_FALSE(ShowsTexelForTexel(Corners(straight).data(), moved, 256, 128));
}
