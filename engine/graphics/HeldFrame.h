#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/ChangedArea.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Matrix4.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Vertex.h"

class Texture;

// The renderer calls of one frame, held back until its end: then the frame can be told apart from
// the one before, draw by draw, and drawn again into only the boxes where it differs. Each draw is
// kept with the state it was given in and the pixels it can touch. Textures are held as they were
// bound; none may be made or deleted before the frame is drawn.
class HeldFrame {
 public:
  void Clear();
  bool Empty() const { return Calls.empty(); }

  void HoldClear(const Color& color, const DrawState& state);
  void HoldBindTexture(Texture* texture);
  void HoldModelMatrix(const Matrix4& matrix);
  void HoldViewMatrix(const Matrix4& matrix);
  void HoldProjectionMatrix(const Matrix4& matrix);
  void HoldTextureWrap(int wrap);
  void HoldColorMask(ColorMask mask);
  void HoldBlendMode(BlendMode mode);
  void HoldAlphaFunc(CompareFunc func, int reference);
  void HoldDepthFunc(CompareFunc func);
  void HoldState(RenderState state, bool on);
  void HoldScissor(const Rect& rect);
  void HoldDisableScissor();
  void HoldViewport();
  void HoldTriangleStrip(const Vertex* vertices, int vertexCount, const DrawState& state);
  void HoldIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices, int triangleCount,
                            const DrawState& state);
  void HoldTriangles(const Vertex* vertices, int vertexCount, const DrawState& state);

  // Makes the calls again on the target, in order; with a box, only the draws that can touch it.
  void Replay(Renderer& target, const ScissorBox* within = nullptr) const;
  // Adds the pixels where this frame can differ from the earlier one, drawn from the same state
  // with the same textures: what the draws between their first and last difference touch in either.
  void AddChangesSince(const HeldFrame& earlier, ChangedArea& area) const;

 private:
  enum class CallKind : std::uint8_t {
    Clear,
    BindTexture,
    ModelMatrix,
    ViewMatrix,
    ProjectionMatrix,
    TextureWrap,
    ColorMask,
    BlendMode,
    AlphaFunc,
    DepthFunc,
    State,
    Scissor,
    DisableScissor,
    Viewport,
    TriangleStrip,
    IndexedTriangles,
    Triangles,
  };

  struct Call {
    CallKind Kind = CallKind::Clear;
    // The call's numbers: a matrix's or a draw's place in its list, an enumeration, a reference.
    int First = 0;
    int Second = 0;
    Texture* Picture = nullptr;
    Rect Box;
  };

  struct Draw {
    CallKind Kind = CallKind::Clear;
    int State = 0;
    int FirstVertex = 0;
    int VertexCount = 0;
    int FirstIndex = 0;
    int IndexCount = 0;
    Color ClearColor;
    ScissorBox Footprint;
  };

  void HoldCall(CallKind kind, int first = 0, int second = 0);
  void HoldMatrix(CallKind kind, const Matrix4& matrix);
  void HoldDraw(CallKind kind, const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                int indexCount, const DrawState& state);
  int StateIndex(const DrawState& state);
  bool SameDraw(int index, const HeldFrame& earlier, int earlierIndex) const;
  static bool IsDraw(CallKind kind);
  void ReplaySetting(Renderer& target, const Call& call) const;
  void ReplayDraw(Renderer& target, const Draw& draw) const;

  std::vector<Call> Calls;
  std::vector<Draw> Draws;
  std::vector<DrawState> States;
  std::vector<Matrix4> Matrices;
  std::vector<Vertex> Vertices;
  std::vector<std::uint16_t> Indices;
};
