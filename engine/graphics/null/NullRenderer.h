#pragma once

#include "engine/graphics/Renderer.h"

// A renderer with no window that draws nothing: for running the game headless. Init succeeds and
// every texture gets an id of its own, so textures load once as they would on screen; their images
// are read only as far as their sizes.
class NullRenderer : public Renderer {
 public:
  bool Init() override { return true; }
  int CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format, int wrap,
                    int mipmaps) override;
  void DeleteTexture(Texture* texture) override;
  bool ShowsPixels() override { return false; }
  void Reserved11(int) override {}
  void Reserved12() override {}
  void SetModelMatrix(const Matrix4&) override {}
  void SetViewMatrix(const Matrix4&) override {}
  void SetProjectionMatrix(const Matrix4&) override {}
  void SetTextureWrap(int) override {}
  void SetColorMask(ColorMask) override {}
  void SetBlendMode(BlendMode) override {}
  void SetAlphaFunc(CompareFunc, int) override {}
  void SetDepthFunc(CompareFunc) override {}
  void SetState(RenderState, bool) override {}
  void SetScissor(const Rect&) override {}
  void DisableScissor() override {}
  void DrawTriangleStrip(const Vertex*, int) override {}
  void DrawIndexedTriangles(const Vertex*, const std::uint16_t*, int) override {}
  void DrawTriangles(const Vertex*, int) override {}
  int GetWidth() override { return Width; }
  int GetHeight() override { return Height; }

  // The screen it reports; the game needs one wider than a pixel to start.
  int Width = 1;
  int Height = 1;

 private:
  int NextTextureId = 1;
};
