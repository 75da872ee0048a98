#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/BlendMode.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/ColorMask.h"
#include "engine/graphics/CompareFunc.h"
#include "engine/graphics/Matrix4.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TexturedRect.h"
#include "engine/graphics/Vector3.h"
#include "engine/graphics/Vertex.h"

class Texture;

// The 2D drawing layer over the one renderer: every quad, line and rectangle list of the game is
// built here. Coordinates are screen pixels (y down); quads lie at depth 2; texture coordinates
// are relative to the whole image and mapped into the bound texture here. The one instance is the
// global Graphics (EngineServices.h).
class GraphicsLayer {
 public:
  static constexpr float QuadDepth = 2.0f;

  // Starts with a renderer that draws nothing; start-up installs the real one before Init.
  GraphicsLayer();

  // Takes over the renderer; every renderer call of the game goes through it from then on.
  void UseRenderer(std::unique_ptr<::Renderer> renderer);
  // Starts the renderer; false (and nothing else done) when it can't.
  bool Init();
  // The screen size from the renderer and the matching projection (sent with the next frame).
  void UpdateScreenSize();
  void ResetState();
  // Sends the whole kept state to the renderer.
  void ApplyState();
  // Start and end of every frame draw: viewport, matrices, clear to black, counters zeroed.
  void BeginFrame();
  void EndFrame();

  // Loads a texture not yet uploaded first; binding the current texture again does nothing.
  void BindTexture(Texture* texture);
  // Whoever destroys a texture record calls this first, so that the current texture never points
  // at a record that is gone.
  void ForgetTexture(const Texture* texture);
  // The renderer's CreateTexture. The renderer binds the texture it makes, so the current texture
  // is bound no longer: the next bind of it binds it again.
  int CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format, int wrap, int mipmaps);

  // Corners top-left, top-right, bottom-left, bottom-right.
  void DrawQuad(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4, const Rect& uv,
                const Color& c1, const Color& c2, const Color& c3, const Color& c4);
  void DrawQuadCentered(const Point& centre, const Point& size, const Rect& uv, const Color& color);
  // Angle in degrees, clockwise on the screen, about the rect's centre.
  void DrawQuadRotated(const Rect& rect, float angleDegrees, const Rect& uv, const Color& color);
  // A screen-sized quad centred on the point, the bound texture cropped to cover the screen.
  void DrawFullScreenAt(const Point& centre);
  void DrawFullScreen();
  // A black line 2 x halfWidth thick.
  void DrawLine(const Vector3& from, const Vector3& to, float halfWidth);
  void DrawRectOutline(const Point& corner1, const Point& corner2, float halfWidth);
  // All rectangles in one draw, white; uvScale multiplies the texture coordinates.
  void DrawRects(std::span<const TexturedRect> rects, const Point& uvScale);
  void EnsureVertexCapacity(int count);

  // One level deep each: the push saves the current value, the pop brings it back.
  void PushClipRect(const Rect& rect);
  void PopClipRect();
  void PushBlendMode(BlendMode mode);
  void PopBlendMode();

  // Back to the just-constructed state, with a renderer that draws nothing.
  void Reset();

  std::unique_ptr<::Renderer> Renderer;
  Texture* CurrentTexture = nullptr;
  float ScreenWidth = 1;
  float ScreenHeight = 1;
  int TriangleCount = 0;
  int DrawCallCount = 0;
  Matrix4 ModelMatrix;
  Matrix4 ViewMatrix;
  Matrix4 ProjectionMatrix;
  int Wrap = 0;
  ColorMask Mask = MaskRgba;
  BlendMode Blend = BlendAlpha;
  BlendMode SavedBlend = BlendAlpha;
  CompareFunc AlphaFunc = CompareNever;
  int AlphaRef = 0;
  CompareFunc DepthFunc = CompareLess;
  Rect ClipRect;
  Rect SavedClipRect;
  std::array<bool, RenderStateCount> States{};
  std::vector<Vertex> VertexScratch;

 private:
  Matrix4 ScreenProjection() const;
  void ApplyClipRect();
  Vertex MakeVertex(const Vector3& position, const Color& color, float u, float v);
};
