#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/decoders/PixelBuffer.h"

// A renderer that draws nothing and keeps what it was asked, as plain data for tests: textures
// made and deleted, binds, draws with their vertices, and the render state it was left in.
class RecordingRenderer : public Renderer {
 public:
  enum class DrawKind { Strip, Triangles, IndexedTriangles };

  struct CreatedTexture {
    int Id = 0;
    int Width = 0;
    int Height = 0;
    PixelFormat Format = PixelNone;
    int Wrap = 0;
    int Mipmaps = 0;
    // A copy of the uploaded bytes (width x height x bytes per pixel); empty without pixels. Kept
    // as the decoders keep a picture: standing in for a driver, the copy of a large one should not
    // put a page fault for each of its pages into the headless game's frame.
    PixelBuffer Pixels;
  };

  struct Draw {
    DrawKind Kind = DrawKind::Strip;
    // Name and renderer id of the texture bound at the draw; empty and -1 when none.
    std::string TextureName;
    int TextureId = -1;
    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;
    BlendMode Blend = BlendAlpha;
    bool Scissor = false;
    Rect ScissorRect;
  };

  // Set-up by the test.
  bool ClaimNpot = false;
  int Width = 1024;
  int Height = 768;
  // True: as large as the main window's client area, as the OpenGL renderer is (Width and Height
  // without a window).
  bool SizedByWindow = false;
  bool FailInit = false;

  // What the drawing layer asked for.
  // Every call by operation name, in order.
  std::vector<std::string_view> Calls;
  std::vector<CreatedTexture> Created;
  std::vector<int> DeletedIds;
  // Every bind, by texture name ("" for null).
  std::vector<std::string> Binds;
  std::vector<Draw> Draws;
  std::vector<Color> Clears;
  // The texture bound now, as it was at its bind: the renderer keeps no pointer to a record that
  // its owner may destroy. Deleting the bound texture unbinds it, as OpenGL does.
  std::string BoundName;
  int BoundId = -1;
  BlendMode Blend = BlendAlpha;
  bool Scissor = false;
  Rect ScissorRect;
  std::array<bool, RenderStateCount> States{};
  ColorMask Mask = MaskRgba;
  CompareFunc AlphaFunc = CompareAlways;
  int AlphaRef = 0;
  CompareFunc DepthFunc = CompareLess;
  int Wrap = 0;
  Matrix4 ModelMatrix;
  Matrix4 ViewMatrix;
  Matrix4 ProjectionMatrix;

  bool Init() override;
  void Shutdown() override;
  void Clear(const Color& color) override;
  void BeginFrame() override;
  void EndFrame() override;
  void BindTextureStage(Texture* texture, int stage) override;
  void BindTexture(Texture* texture) override;
  int CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format, int wrap,
                    int mipmaps) override;
  void DeleteTexture(Texture* texture) override;
  bool SupportsNpot() override { return ClaimNpot; }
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
  int GetWidth() override;
  int GetHeight() override;
  void DrawTriangleStrip(const Vertex* vertices, int vertexCount) override;
  void DrawIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices, int triangleCount) override;
  void DrawTriangles(const Vertex* vertices, int vertexCount) override;
  void CopyFramebufferToTexture(int width, int height) override;

  // Forgets what was recorded, keeping the set-up and the current state.
  void ClearLog();

 private:
  void RecordDraw(DrawKind kind, const Vertex* vertices, int vertexCount);

  int NextTextureId = 1;
};
