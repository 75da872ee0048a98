#pragma once

#include <cstdint>

#include "engine/graphics/BlendMode.h"
#include "engine/graphics/ColorMask.h"
#include "engine/graphics/Matrix4.h"
#include "engine/graphics/ScissorBox.h"
#include "engine/graphics/Vertex.h"

// Everything besides its vertices that decides what a draw puts in the frame, as the renderer's
// calls last set it: two draws of equal vertices in equal states give the same pixels, as long as
// no texture's pixels changed between them.
struct DrawState {
  // The view times the model matrix, as loaded.
  Matrix4 ModelView;
  Matrix4 Projection;
  unsigned Texture = 0;
  // The wrap last set on the bound texture; -1 where none was.
  int TextureWrap = -1;
  int Blend = BlendAlpha;
  int Mask = MaskRgba;
  int AlphaFunc = -1;
  int AlphaReference = 0;
  int DepthFunc = -1;
  // One bit for each render state switched on.
  unsigned EnabledStates = 0;
  bool ScissorOn = false;
  ScissorBox Scissor;
  int ViewportWidth = 0;
  int ViewportHeight = 0;

  bool operator==(const DrawState&) const = default;
};

// The projection times the model-view matrix.
Matrix4 WindowTransformOf(const DrawState& state);
// The vertex's place in the frame buffer through that transform, in pixels from the bottom left;
// false where it lies at or behind the eye.
bool WindowPosition(const Vertex& vertex, const Matrix4& transform, const DrawState& state, float& x, float& y);

// The frame-buffer pixels a draw of those vertices (through the indices, where given) can touch in
// that state: their box through the matrices and the viewport, a pixel wider all round, within the
// viewport and the scissor box. The whole viewport where a vertex lies behind the eye.
ScissorBox FootprintOf(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                       const DrawState& state);
// What a clear in that state covers.
ScissorBox ClearedBoxOf(const DrawState& state);
