#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/graphics/QuadBatch.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ScissorBox.h"

// The renderer on the OpenGL 1.x fixed-function pipeline with client-side vertex arrays. By itself
// it has no context: Init only reads the extension string. A binding class derived from it
// creates the context on a window. Consecutive quads of one texture and one state are gathered and
// drawn together when anything else comes: a change of state, texture or clip, another kind of
// draw, a read of the frame, or the frame's end, which must come before the buffers are swapped.
class RendererOpenGL : public Renderer {
 public:
  RendererOpenGL() = default;

  bool Init() override;
  void Clear(const Color& color) override;
  void EndFrame() override;
  void BindTextureStage(Texture* texture, int stage) override;
  void BindTexture(Texture* texture) override;
  int CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format, int wrap,
                    int mipmaps) override;
  void DeleteTexture(Texture* texture) override;
  bool SupportsNpot() override;
  void Reserved11(int) override {}
  void Reserved12() override {}
  void SetModelMatrix(const Matrix4& matrix) override;
  void SetViewMatrix(const Matrix4& matrix) override;
  void SetProjectionMatrix(const Matrix4& matrix) override;
  void SetTextureWrap(int wrap) override;
  void SetColorMask(ColorMask mask) override;
  void SetBlendMode(BlendMode mode) override;
  void SetAlphaFunc(CompareFunc func, int reference) override;
  void SetDepthFunc(CompareFunc func) override;
  void SetState(RenderState state, bool on) override;
  void SetScissor(const Rect& rect) override;
  void DisableScissor() override;
  void SetViewport() override;
  void DrawTriangleStrip(const Vertex* vertices, int vertexCount) override;
  void DrawIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices, int triangleCount) override;
  void DrawTriangles(const Vertex* vertices, int vertexCount) override;
  void CopyFramebufferToTexture(int width, int height) override;

  // The whole frame as RGBA bytes, top row first (screenshots and the read-back test).
  void ReadFrame(std::vector<std::uint8_t>& rgba);

  std::string Extensions;
  bool HasFramebufferObject = false;
  Matrix4 ModelMatrix;
  Matrix4 ViewMatrix;
  Matrix4 ProjectionMatrix;

 protected:
  // The state every frame relies on; needs a current context.
  void InitGLState();
  // Keeps a copy of the extension string; a null string keeps the one stored before.
  void ReadExtensions();
  bool HasExtension(const char* name) const;

 private:
  // Draws the quads gathered so far.
  void Flush();
  void LoadModelView();
  void PointArraysAt(const Vertex* vertices);
  // Draws the arrays, unblended where that gives the same pixels.
  void DrawArrays(unsigned primitive, const Vertex* vertices, int vertexCount);
  void DrawArrays(unsigned primitive, const Vertex* vertices, int vertexCount, bool unblended);
  bool DrawsUnblended(const Vertex* vertices, int vertexCount) const;
  void SetBoundOpaque(bool opaque);
  // Width x height RGBA bytes of the frame from its bottom-left corner, top row first.
  static std::vector<std::uint8_t> ReadRowsTopFirst(int width, int height);

  // What the draws need to know to leave blending out: the textures whose pixels are all opaque,
  // the one bound, and the blend state last set.
  std::set<unsigned> OpaqueTextures;
  unsigned BoundName = 0;
  BlendMode Blend = BlendAlpha;
  bool BlendSent = false;
  bool Blending = false;
  // The scissor as last set; a new context has none.
  bool ScissorOn = false;
  ScissorBox Scissor;

  // Quads not drawn yet, and whether they go unblended.
  QuadBatch Pending;
  bool PendingUnblended = false;
};
