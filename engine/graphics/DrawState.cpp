/*
 * Works out which frame-buffer pixels a draw or a clear can touch. FootprintOf projects the
 * vertices with WindowPosition, gathers them in a Bounds and turns that into a whole-pixel box cut
 * to the viewport and scissor. Where the extent can't be known it answers with the largest box
 * possible, so the result may be too big.
 */
#include "engine/graphics/DrawState.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/ChangedArea.h"

namespace {

// Below this the vertex is at or behind the eye, and its place on the screen is unbounded.
constexpr float NearestW = 1e-6f;

struct Bounds {
  float Left = 0;
  float Bottom = 0;
  float Right = 0;
  float Top = 0;
  // Any is false until the first point, so the zeros above never count as a corner. Unbounded,
  // once set, overrides the corners.
  bool Any = false;
  bool Unbounded = false;

  void Take(float x, float y) {
    if (!Any) {
      Left = Right = x;
      Bottom = Top = y;
      Any = true;
      return;
    }
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Bottom = std::min(Bottom, y);
    Top = std::max(Top, y);
  }
};

ScissorBox Viewport(const DrawState& state) { return {0, 0, state.ViewportWidth, state.ViewportHeight}; }

ScissorBox WithinScreen(const ScissorBox& box, const DrawState& state) {
  ScissorBox within = SharedBox(box, Viewport(state));
  return state.ScissorOn ? SharedBox(within, state.Scissor) : within;
}

void TakeVertex(const Vertex& vertex, const Matrix4& transform, const DrawState& state, Bounds& bounds) {
  float x = 0;
  float y = 0;
  if (!WindowPosition(vertex, transform, state, x, y)) {
    bounds.Unbounded = true;
    return;
  }
  bounds.Take(x, y);
}

// Pixels too far off the screen to matter are held at a distance that cannot overflow.
int ClampedPixel(float value) {
  // A float holds every whole number up to this one exactly, and the width between both extremes
  // still fits an int.
  constexpr float Far = 1 << 24;
  return static_cast<int>(std::clamp(value, -Far, Far));
}

}  // namespace

Matrix4 WindowTransformOf(const DrawState& state) {
  Matrix4 transform = state.Projection;
  transform.Multiply(state.ModelView);
  return transform;
}

bool WindowPosition(const Vertex& vertex, const Matrix4& transform, const DrawState& state, float& x, float& y) {
  const auto& m = transform.m;
  float clipX = m[0] * vertex.x + m[4] * vertex.y + m[8] * vertex.z + m[12];
  float clipY = m[1] * vertex.x + m[5] * vertex.y + m[9] * vertex.z + m[13];
  float w = m[3] * vertex.x + m[7] * vertex.y + m[11] * vertex.z + m[15];
  // Written as a negation so that a w that is not a number fails too. x and y are left alone on
  // failure.
  if (!(w > NearestW) || !std::isfinite(clipX) || !std::isfinite(clipY)) return false;
  // Maps -1..1 to the viewport: at width 800, a clipX / w of 0.5 gives 1.5 * 0.5 * 800 = 600.
  x = (clipX / w + 1) * 0.5f * static_cast<float>(state.ViewportWidth);
  y = (clipY / w + 1) * 0.5f * static_cast<float>(state.ViewportHeight);
  return true;
}

ScissorBox FootprintOf(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                       const DrawState& state) {
  Matrix4 transform = WindowTransformOf(state);
  Bounds bounds;
  if (indices) {
    // Only vertices the indices name count; vertexCount plays no part here.
    for (int i = 0; i < indexCount; ++i) TakeVertex(vertices[indices[i]], transform, state, bounds);
  } else {
    for (int i = 0; i < vertexCount; ++i) TakeVertex(vertices[i], transform, state, bounds);
  }
  // One vertex without a screen position is enough, as the primitive using it could reach
  // anywhere.
  if (bounds.Unbounded) return WithinScreen(Viewport(state), state);
  if (!bounds.Any) return {};
  // Rounded outwards with one more pixel on each side: 10.2 to 20.7 becomes 9 to 22.
  int left = ClampedPixel(std::floor(bounds.Left)) - 1;
  int bottom = ClampedPixel(std::floor(bounds.Bottom)) - 1;
  int right = ClampedPixel(std::ceil(bounds.Right)) + 1;
  int top = ClampedPixel(std::ceil(bounds.Top)) + 1;
  return WithinScreen({left, bottom, right - left, top - bottom}, state);
}

ScissorBox ClearedBoxOf(const DrawState& state) { return WithinScreen(Viewport(state), state); }
