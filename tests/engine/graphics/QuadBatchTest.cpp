/*
 * Checks that QuadBatch joins separate quads into one triangle strip without changing what is
 * drawn. The strip is taken apart into triangles as OpenGL would do it, the empty ones are
 * dropped, and the rest is compared with the triangles of each quad on its own.
 */
#include "engine/graphics/QuadBatch.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Triangle = std::array<float, 3>;

// A quad's corners, told apart by their x.
std::array<Vertex, QuadBatch::CornerCount> Quad(float first) {
  std::array<Vertex, QuadBatch::CornerCount> corners;
  for (int i = 0; i < QuadBatch::CornerCount; ++i) corners[i].x = first + static_cast<float>(i);
  return corners;
}

// The triangles a strip stands for, in the order OpenGL takes their corners: the odd ones with
// their first two corners exchanged, so that all keep one winding.
std::vector<Triangle> StripTriangles(const Vertex* strip, int count) {
  std::vector<Triangle> triangles;
  for (int i = 0; i + 2 < count; ++i) {
    bool odd = i % 2 != 0;
    const Vertex& a = strip[odd ? i + 1 : i];
    const Vertex& b = strip[odd ? i : i + 1];
    triangles.push_back({a.x, b.x, strip[i + 2].x});
  }
  return triangles;
}

// The corners of the test quads all differ in x, so an x that repeats means a repeated vertex, as
// in the triangles that only join two quads.
bool HasArea(const Triangle& t) { return t[0] != t[1] && t[1] != t[2] && t[0] != t[2]; }

}  // namespace

TEST(QuadBatch, TheJoinedStripHoldsEachQuadsOwnTrianglesInOrderAndOnlyEmptyOnesBetween) {
  for (int quads = 1; quads <= 4; ++quads) {
    SCOPED_TRACE(quads);
    QuadBatch batch;
    std::vector<Triangle> expected;
    for (int q = 0; q < quads; ++q) {
      // Quads start at x 0, 10, 20 and 30, so a triangle mixing corners of two quads matches no
      // expected one. Corner order is compared too, which catches a flipped winding.
      auto corners = Quad(10.0f * static_cast<float>(q));
      batch.Add(corners.data());
      std::vector<Triangle> own = StripTriangles(corners.data(), QuadBatch::CornerCount);
      expected.insert(expected.end(), own.begin(), own.end());
    }
    std::vector<Triangle> drawn;
    for (const Triangle& t : StripTriangles(batch.Vertices(), batch.VertexCount())) {
      if (HasArea(t)) drawn.push_back(t);
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(batch.QuadCount(), quads);
  }
}

TEST(QuadBatch, ClearingStartsTheNextBatchWithoutAJoin) {
  QuadBatch batch;
  auto first = Quad(0);
  auto second = Quad(10);
  batch.Add(first.data());
  batch.Clear();
  EXPECT_TRUE(batch.Empty());
  batch.Add(second.data());
  ASSERT_EQ(batch.VertexCount(), QuadBatch::CornerCount);
  EXPECT_EQ(batch.Vertices()[0].x, 10.0f);
}
