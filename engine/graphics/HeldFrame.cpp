/*
 * Records a frame's renderer calls as an ordered list of small entries, whose matrices, vertices,
 * indices and states lie in side lists and are found by position. Vertices, indices and matrices
 * are copied, so callers can reuse their buffers at once; textures are kept as pointers. Each draw
 * also stores the box it can touch. AddChangesSince compares the draws of two recordings and
 * collects the boxes of those that differ, and Replay then makes the calls on a renderer, leaving
 * out draws outside a given box.
 */
#include "engine/graphics/HeldFrame.h"

#include <algorithm>
#include <cstring>

// The lists are emptied together because calls and draws hold positions in the others; clearing
// just one would leave those positions pointing at nothing or at the wrong entry.
void HeldFrame::Clear() {
  Calls.clear();
  Draws.clear();
  States.clear();
  Matrices.clear();
  Vertices.clear();
  Indices.clear();
}

void HeldFrame::HoldCall(CallKind kind, int first, int second) { Calls.push_back({kind, first, second, nullptr, {}}); }

void HeldFrame::HoldMatrix(CallKind kind, const Matrix4& matrix) {
  Matrices.push_back(matrix);
  HoldCall(kind, static_cast<int>(Matrices.size()) - 1);
}

void HeldFrame::HoldClear(const Color& color, const DrawState& state) {
  Draw draw;
  draw.Kind = CallKind::Clear;
  // A clear keeps its state as well, because SameDraw reads the colour mask from it.
  draw.State = StateIndex(state);
  draw.ClearColor = color;
  draw.Footprint = ClearedBoxOf(state);
  Draws.push_back(draw);
  HoldCall(CallKind::Clear, static_cast<int>(Draws.size()) - 1);
}

void HeldFrame::HoldBindTexture(Texture* texture) { Calls.push_back({CallKind::BindTexture, 0, 0, texture, {}}); }
void HeldFrame::HoldModelMatrix(const Matrix4& matrix) { HoldMatrix(CallKind::ModelMatrix, matrix); }
void HeldFrame::HoldViewMatrix(const Matrix4& matrix) { HoldMatrix(CallKind::ViewMatrix, matrix); }
void HeldFrame::HoldProjectionMatrix(const Matrix4& matrix) { HoldMatrix(CallKind::ProjectionMatrix, matrix); }
void HeldFrame::HoldTextureWrap(int wrap) { HoldCall(CallKind::TextureWrap, wrap); }
void HeldFrame::HoldColorMask(ColorMask mask) { HoldCall(CallKind::ColorMask, mask); }
void HeldFrame::HoldBlendMode(BlendMode mode) { HoldCall(CallKind::BlendMode, mode); }
void HeldFrame::HoldAlphaFunc(CompareFunc func, int reference) { HoldCall(CallKind::AlphaFunc, func, reference); }
void HeldFrame::HoldDepthFunc(CompareFunc func) { HoldCall(CallKind::DepthFunc, func); }
void HeldFrame::HoldState(RenderState state, bool on) { HoldCall(CallKind::State, state, on ? 1 : 0); }
void HeldFrame::HoldScissor(const Rect& rect) { Calls.push_back({CallKind::Scissor, 0, 0, nullptr, rect}); }
void HeldFrame::HoldDisableScissor() { HoldCall(CallKind::DisableScissor); }
void HeldFrame::HoldViewport() { HoldCall(CallKind::Viewport); }

void HeldFrame::HoldTriangleStrip(const Vertex* vertices, int vertexCount, const DrawState& state) {
  HoldDraw(CallKind::TriangleStrip, vertices, vertexCount, nullptr, 0, state);
}

void HeldFrame::HoldIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices, int triangleCount,
                                     const DrawState& state) {
  // Missing indices or a negative triangle count become a draw of nothing, which is still held so
  // that the order of draws stays complete.
  int indexCount = indices ? 3 * std::max(triangleCount, 0) : 0;
  // The call gives no vertex count, so it comes from the highest index: indices 0, 2, 5 mean 6
  // vertices are copied, including those that no index names.
  int vertexCount = indexCount > 0 ? *std::max_element(indices, indices + indexCount) + 1 : 0;
  HoldDraw(CallKind::IndexedTriangles, vertices, vertexCount, indices, indexCount, state);
}

void HeldFrame::HoldTriangles(const Vertex* vertices, int vertexCount, const DrawState& state) {
  HoldDraw(CallKind::Triangles, vertices, vertexCount, nullptr, 0, state);
}

void HeldFrame::HoldDraw(CallKind kind, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                         int indexCount, const DrawState& state) {
  vertexCount = std::max(vertexCount, 0);
  Draw draw;
  draw.Kind = kind;
  draw.State = StateIndex(state);
  draw.FirstVertex = static_cast<int>(Vertices.size());
  draw.VertexCount = vertexCount;
  draw.FirstIndex = static_cast<int>(Indices.size());
  draw.IndexCount = indexCount;
  draw.Footprint = FootprintOf(vertices, vertexCount, indices, indexCount, state);
  Vertices.insert(Vertices.end(), vertices, vertices + vertexCount);
  // Indices are stored as given, counted from the draw's own first vertex. ReplayDraw passes a
  // pointer to that vertex, so they need no shifting.
  if (indices) Indices.insert(Indices.end(), indices, indices + indexCount);
  Draws.push_back(draw);
  HoldCall(kind, static_cast<int>(Draws.size()) - 1);
}

int HeldFrame::StateIndex(const DrawState& state) {
  // Looks at the last state alone, so runs of draws in one state share an entry, while states A,
  // B, A make three. Equal states can therefore have different positions, and SameDraw has to
  // compare their contents.
  if (States.empty() || !(States.back() == state)) States.push_back(state);
  return static_cast<int>(States.size()) - 1;
}

bool HeldFrame::SameDraw(int index, const HeldFrame& earlier, int earlierIndex) const {
  const Draw& draw = Draws[index];
  const Draw& other = earlier.Draws[earlierIndex];
  // Equal counts are also what lets the comparisons below read the same number of vertices and
  // indices from both frames.
  if (draw.Kind != other.Kind || draw.VertexCount != other.VertexCount || draw.IndexCount != other.IndexCount) {
    return false;
  }
  const DrawState& state = States[draw.State];
  const DrawState& otherState = earlier.States[other.State];
  // A clear fills its box with its colour whatever else is set.
  if (draw.Kind == CallKind::Clear) {
    return draw.ClearColor == other.ClearColor && draw.Footprint == other.Footprint && state.Mask == otherState.Mask;
  }
  // The state holds what the setting calls led to, so those calls need no comparison of their own:
  // different calls that end in the same state count as equal.
  if (!(state == otherState)) return false;
  // Vertices are plain numbers and bytes: the same bytes draw the same.
  bool sameVertices = draw.VertexCount == 0 || std::memcmp(Vertices.data() + draw.FirstVertex, earlier.Vertices.data() + other.FirstVertex,
                                  sizeof(Vertex) * static_cast<std::size_t>(draw.VertexCount)) == 0;
  // Draws without indices have a count of zero, and the empty ranges compare equal.
  return sameVertices && std::equal(Indices.begin() + draw.FirstIndex,
                                    Indices.begin() + draw.FirstIndex + draw.IndexCount,
                                    earlier.Indices.begin() + other.FirstIndex);
}

void HeldFrame::AddChangesSince(const HeldFrame& earlier, ChangedArea& area) const {
  int count = static_cast<int>(Draws.size());
  int earlierCount = static_cast<int>(earlier.Draws.size());
  // Draw for draw, a pixel that no differing pair touches goes through the same draws in both.
  if (count == earlierCount) {
    for (int i = 0; i < count; ++i) {
      if (SameDraw(i, earlier, i)) continue;
      // Both boxes are needed: for a picture that moved, the new place has to be painted and the
      // old one has to show again what lay beneath.
      area.Add(Draws[i].Footprint);
      area.Add(earlier.Draws[i].Footprint);
    }
    return;
  }
  // A draw more or less: the same before the first difference and after the last, and anything
  // may differ between.
  int same = std::min(count, earlierCount);
  int head = 0;
  while (head < same && SameDraw(head, earlier, head)) ++head;
  // Stopping at same - head keeps one draw from being matched from both ends. For earlier draws A
  // B C and present draws A X B C, head is 1 and tail 2, so X's box is added and nothing from the
  // earlier frame.
  int tail = 0;
  while (tail < same - head && SameDraw(count - 1 - tail, earlier, earlierCount - 1 - tail)) ++tail;
  for (int i = head; i < count - tail; ++i) area.Add(Draws[i].Footprint);
  for (int i = head; i < earlierCount - tail; ++i) area.Add(earlier.Draws[i].Footprint);
}

void HeldFrame::ReplayDraw(Renderer& target, const Draw& draw) const {
  const Vertex* vertices = Vertices.data() + draw.FirstVertex;
  switch (draw.Kind) {
    case CallKind::Clear:
      target.Clear(draw.ClearColor);
      break;
    case CallKind::TriangleStrip:
      target.DrawTriangleStrip(vertices, draw.VertexCount);
      break;
    case CallKind::IndexedTriangles:
      // The index count was stored as three times the triangle count, so the division is exact.
      target.DrawIndexedTriangles(vertices, Indices.data() + draw.FirstIndex, draw.IndexCount / 3);
      break;
    case CallKind::Triangles:
      target.DrawTriangles(vertices, draw.VertexCount);
      break;
    default:
      break;
  }
}

// Settings are replayed even when the draws around them are left out, since later draws depend on
// them. The box just selects draws and is not passed to the target: a selected draw is made whole,
// and keeping it inside the box is up to the target's own state.
void HeldFrame::Replay(Renderer& target, const ScissorBox* within) const {
  for (const Call& call : Calls) {
    if (!IsDraw(call.Kind)) {
      ReplaySetting(target, call);
      continue;
    }
    const Draw& draw = Draws[call.First];
    // A draw that cannot touch the box would leave every pixel of it as it is.
    if (!within || BoxPixels(SharedBox(draw.Footprint, *within)) > 0) ReplayDraw(target, draw);
  }
}

// Has to agree with the cases in ReplayDraw. A draw kind missing here would go to ReplaySetting
// and be dropped there without a sign.
bool HeldFrame::IsDraw(CallKind kind) {
  return kind == CallKind::Clear || kind == CallKind::TriangleStrip || kind == CallKind::IndexedTriangles ||
         kind == CallKind::Triangles;
}

// Turns the stored numbers back into the types the Hold methods took them from, so each case must
// read First, Second, Box or Picture just as its Hold method filled them.
void HeldFrame::ReplaySetting(Renderer& target, const Call& call) const {
  switch (call.Kind) {
    case CallKind::BindTexture:
      target.BindTexture(call.Picture);
      break;
    case CallKind::ModelMatrix:
      target.SetModelMatrix(Matrices[call.First]);
      break;
    case CallKind::ViewMatrix:
      target.SetViewMatrix(Matrices[call.First]);
      break;
    case CallKind::ProjectionMatrix:
      target.SetProjectionMatrix(Matrices[call.First]);
      break;
    case CallKind::TextureWrap:
      target.SetTextureWrap(call.First);
      break;
    case CallKind::ColorMask:
      target.SetColorMask(static_cast<ColorMask>(call.First));
      break;
    case CallKind::BlendMode:
      target.SetBlendMode(static_cast<BlendMode>(call.First));
      break;
    case CallKind::AlphaFunc:
      target.SetAlphaFunc(static_cast<CompareFunc>(call.First), call.Second);
      break;
    case CallKind::DepthFunc:
      target.SetDepthFunc(static_cast<CompareFunc>(call.First));
      break;
    case CallKind::State:
      target.SetState(static_cast<RenderState>(call.First), call.Second != 0);
      break;
    case CallKind::Scissor:
      target.SetScissor(call.Box);
      break;
    case CallKind::DisableScissor:
      target.DisableScissor();
      break;
    case CallKind::Viewport:
      target.SetViewport();
      break;
    default:
      break;
  }
}
