#pragma once

#include <cstdint>

#include "engine/graphics/BlendMode.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/ColorMask.h"
#include "engine/graphics/CompareFunc.h"
#include "engine/graphics/Matrix4.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/Vertex.h"

class Texture;

// The drawing back end. Every renderer call of the game goes through the one instance the drawing
// layer owns. Out-of-range enumeration values make the state setters do nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Creates the context and sets the defaults; false when there is none to draw on.
  virtual bool Init() { return false; }
  virtual void Shutdown() {}
  // Clears the colour and depth buffers to the colour.
  virtual void Clear(const Color&) {}
  virtual void BeginFrame() {}
  virtual void EndFrame() {}
  // Whether the frame just ended is to be shown. False only for a back end that keeps what the
  // window shows, after a frame that drew just that again: then the buffers need no swap.
  virtual bool FrameChanged() { return true; }
  // The window lost what it showed (it was uncovered): the next frame is shown whole.
  virtual void PictureLost() {}
  virtual void BindTextureStage(Texture*, int /*stage*/) {}
  // An atlas region binds its atlas's texture; null leaves drawing untextured.
  virtual void BindTexture(Texture*) {}
  // Width and height are the sizes to upload (power-of-two unless non-power-of-two textures are
  // supported). Returns the new texture id, -1 when none could be made.
  virtual int CreateTexture(int /*width*/, int /*height*/, const std::uint8_t* /*pixels*/,
                            PixelFormat /*format*/, int /*wrap*/, int /*mipmaps*/) {
    return -1;
  }
  // Frees the texture's renderer copy and kept pixels and sets its id to -1; nothing for a region.
  virtual void DeleteTexture(Texture*) {}
  virtual bool SupportsNpot() { return false; }
  // False for a renderer that never shows what it is given: textures are then made from the
  // images' sizes alone, with no pixels.
  virtual bool ShowsPixels() { return true; }
  virtual void Reserved11(int) = 0;
  virtual void Reserved12() = 0;
  virtual void SetModelMatrix(const Matrix4& matrix) = 0;
  virtual void SetViewMatrix(const Matrix4& matrix) = 0;
  virtual void SetProjectionMatrix(const Matrix4& matrix) = 0;
  // On the bound texture: 0 clamp to edge, 1 repeat.
  virtual void SetTextureWrap(int wrap) = 0;
  virtual void SetColorMask(ColorMask mask) = 0;
  virtual void SetBlendMode(BlendMode mode) = 0;
  // Reference 0 to 255.
  virtual void SetAlphaFunc(CompareFunc func, int reference) = 0;
  virtual void SetDepthFunc(CompareFunc func) = 0;
  virtual void SetState(RenderState state, bool on) = 0;
  // Scissor test on, the rectangle in screen pixels with a top-left origin.
  virtual void SetScissor(const Rect& rect) = 0;
  virtual void DisableScissor() = 0;
  // The viewport over the whole window.
  virtual void SetViewport() {}
  // Client size in pixels.
  virtual int GetWidth() { return 1; }
  virtual int GetHeight() { return 1; }
  // Bytes r, g, b, a of the colour: each component clamped to 0..1, times 255, truncated.
  virtual std::uint8_t* PackColor(std::uint8_t out[4], const Color& color);
  // A copy with bytes 0 and 2 exchanged.
  virtual std::uint8_t* SwapRedBlue(std::uint8_t out[4], const std::uint8_t in[4]);
  virtual void DrawTriangleStrip(const Vertex* vertices, int vertexCount) = 0;
  virtual void DrawIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices, int triangleCount) = 0;
  virtual void DrawTriangles(const Vertex* vertices, int vertexCount) = 0;
  // Copies the bottom-left width x height pixels of the frame into the bound texture, top row first.
  virtual void CopyFramebufferToTexture(int /*width*/, int /*height*/) {}

 protected:
  // What every back end's DeleteTexture does to the record once its own copy is gone.
  static void ForgetUpload(Texture& texture);
};
