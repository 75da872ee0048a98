#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/DrawState.h"
#include "engine/graphics/HeldFrame.h"
#include "engine/graphics/QuadBatch.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ScissorBox.h"
#include "engine/graphics/gl/KeptPicture.h"

// The renderer on the OpenGL 1.x fixed-function pipeline with client-side vertex arrays. By itself
// it has no context: Init only reads the extension string. A binding class derived from it
// creates the context on a window. Consecutive quads of one texture and one state are gathered and
// drawn together when anything else comes: a change of state, texture or clip, another kind of
// draw, a read of the frame, or the frame's end, which must come before the buffers are swapped.
// Where the binding gives it a kept picture, a frame's calls are held back until its end and drawn
// into that picture only where the frame differs from the one before, and the picture is shown;
// a frame that differs nowhere is neither drawn nor shown again. Making, deleting or copying into
// a texture, or reading the frame, draws what is held at once, and the rest of that frame goes
// straight on.
class RendererOpenGL : public Renderer {
 public:
  RendererOpenGL() = default;

  bool Init() override;
  void Clear(const Color& color) override;
  void BeginFrame() override;
  void EndFrame() override;
  bool FrameChanged() override { return Changed; }
  void PictureLost() override { ShowAgain = true; }
  // Something else drew onto the window's buffers in this context (a benchmark's plain frames):
  // the next frame is shown whole, and drawn whole where the window's buffer was the kept picture.
  void WindowDrawnOver();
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
  // The boxes the last frame drew; the whole screen where it drew everything, none where nothing.
  const ChangedArea& LastDrawnArea() const { return Drawn; }
  bool FramesKeptInBackBuffer() const { return Kept && !Kept->CopiedToBeShown(); }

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
  // Makes the kept picture and, where it is copied to be shown, copies it once onto the window. A
  // software rasterizer compiles its copying code at the first copy, which then falls within a new
  // context's first frame, slow anyway, and not within a later one.
  void PrepareKeptPicture();
  // Frees the kept picture; before the context goes.
  void ReleaseKeptPicture();

  // Null where frames go straight onto the window.
  std::unique_ptr<KeptPicture> Kept;

 private:
  // Draws the quads gathered so far.
  void Flush();
  void LoadModelView();
  void PointArraysAt(const Vertex* vertices);
  // Draws the arrays, unblended and unfiltered where that gives the same pixels.
  void DrawArrays(unsigned primitive, const Vertex* vertices, int vertexCount);
  void DrawArrays(unsigned primitive, const Vertex* vertices, int vertexCount, bool unblended, bool unfiltered);
  bool DrawsUnblended(const Vertex* vertices, int vertexCount) const;
  bool DrawsUnfiltered(const Vertex* vertices, int vertexCount) const;
  void SetBoundOpaque(bool opaque);
  void SetBoundFiltered(bool filtered);
  // Width x height RGBA bytes of the frame from its bottom-left corner, top row first.
  static std::vector<std::uint8_t> ReadRowsTopFirst(int width, int height);

  // The held frame's course: where it changed, drawn there into the kept picture and shown, or
  // drawn whole onto the window where it changed too much.
  ChangedArea WhereHeldFrameChanged();
  void DrawHeldInto(const ChangedArea& area);
  void DrawHeldWhole();
  void ReplayHeld(const ScissorBox* within);
  // Draws what is held at once; the rest of the frame goes straight on.
  void StopHolding();
  void ShowKeptPicture();
  // A texture's pixels changed, or which texture a name means.
  void TexturesChanged();
  // The scissor as the calls set it, within the box being drawn again where there is one.
  void ApplyScissor(bool on, const ScissorBox& box);
  void ApplyColorMask(ColorMask mask);
  void LoadLogicalModelView();

  // The state the calls set, whether drawn yet or held: what held draws are told apart by.
  DrawState Logical;
  std::map<unsigned, int> TextureWraps;
  // As the frame began, for drawing it again from there.
  DrawState LogicalAtBegin;
  Matrix4 ModelAtBegin;
  Matrix4 ViewAtBegin;
  std::map<unsigned, int> TextureWrapsAtBegin;

  bool Holding = false;
  HeldFrame Held;
  // The frame before, when all of it was held; and whether the kept picture holds it.
  HeldFrame Last;
  bool LastKnown = false;
  bool KeptHoldsLast = false;
  // Counts changes of textures, so a frame can tell whether the same draws still give the same pixels.
  unsigned TextureChanges = 0;
  unsigned TextureChangesAtBegin = 0;
  unsigned TextureChangesAtLast = 0;
  const ScissorBox* DrawingWithin = nullptr;
  ChangedArea Drawn;
  bool Changed = true;
  bool ShowAgain = false;

  // What the draws need to know to leave blending out: the textures whose pixels are all opaque,
  // the one bound, and the blend state last set.
  std::set<unsigned> OpaqueTextures;
  // The size of each texture's image as uploaded, and whether it has mipmaps.
  struct TextureLayout {
    int Width = 0;
    int Height = 0;
    bool Mipmapped = false;
  };
  std::map<unsigned, TextureLayout> TextureLayouts;
  unsigned BoundName = 0;
  BlendMode Blend = BlendAlpha;
  bool BlendSent = false;
  bool Blending = false;
  // The scissor as last set; a new context has none.
  bool ScissorOn = false;
  ScissorBox Scissor;

  // Quads not drawn yet, and whether they go unblended and unfiltered.
  QuadBatch Pending;
  bool PendingUnblended = false;
  bool PendingUnfiltered = false;
};
