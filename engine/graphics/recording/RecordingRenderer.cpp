/*
 * Turns renderer calls into data that can be inspected afterwards. A call appends its operation's
 * name to one ordered log, and the state setters also overwrite a stored current value. Binding a
 * texture copies its name and id, and the three draw calls go through one helper that copies those
 * together with the vertices, blend mode and scissor, so a recorded draw keeps the state of its
 * moment whatever is set later. Matrices, colour mask and depth state are kept only as last set,
 * not per draw.
 */
#include "engine/graphics/recording/RecordingRenderer.h"

#include <algorithm>

#include "engine/graphics/Texture.h"
#include "engine/platform/Window.h"

// The call is logged even when FailInit makes it report failure.
bool RecordingRenderer::Init() {
  Calls.push_back("Init");
  return !FailInit;
}

int RecordingRenderer::GetWidth() { return SizedByWindow && MainWindow ? MainWindow->ClientWidth : Width; }

int RecordingRenderer::GetHeight() { return SizedByWindow && MainWindow ? MainWindow->ClientHeight : Height; }

void RecordingRenderer::Shutdown() { Calls.push_back("Shutdown"); }

void RecordingRenderer::Clear(const Color& color) {
  Calls.push_back("Clear");
  Clears.push_back(color);
}

void RecordingRenderer::BeginFrame() { Calls.push_back("BeginFrame"); }

void RecordingRenderer::EndFrame() { Calls.push_back("EndFrame"); }

// The stage is dropped, so the log shows a plain BindTexture.
void RecordingRenderer::BindTextureStage(Texture* texture, int) { BindTexture(texture); }

void RecordingRenderer::BindTexture(Texture* texture) {
  Calls.push_back("BindTexture");
  BoundName = texture ? texture->Name : std::string();
  BoundId = texture ? texture->BoundRendererId() : Texture::NotUploaded;
  Binds.push_back(BoundName);
}

int RecordingRenderer::CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format,
                                     int wrap, int mipmaps) {
  Calls.push_back("CreateTexture");
  CreatedTexture created{NextTextureId++, width, height, format, wrap, mipmaps, {}};
  // Each factor is widened before multiplying, so a large picture does not overflow int; 2 x 2 at
  // 4 bytes per pixel gives 16.
  std::size_t byteCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                          static_cast<std::size_t>(BytesPerPixel(format));
  if (pixels) created.Pixels.assign(pixels, pixels + byteCount);
  Created.push_back(std::move(created));
  return Created.back().Id;
}

void RecordingRenderer::DeleteTexture(Texture* texture) {
  Calls.push_back("DeleteTexture");
  // Null and atlas regions stay in the call log but add nothing to DeletedIds and leave the
  // binding as it was.
  if (!texture || texture->Atlas) return;
  if (texture->RendererId != Texture::NotUploaded) {
    DeletedIds.push_back(texture->RendererId);
    if (texture->RendererId == BoundId) {
      BoundName.clear();
      BoundId = Texture::NotUploaded;
    }
  }
  ForgetUpload(*texture);
}

void RecordingRenderer::SetModelMatrix(const Matrix4& matrix) {
  Calls.push_back("SetModelMatrix");
  ModelMatrix = matrix;
}

void RecordingRenderer::SetViewMatrix(const Matrix4& matrix) {
  Calls.push_back("SetViewMatrix");
  ViewMatrix = matrix;
}

void RecordingRenderer::SetProjectionMatrix(const Matrix4& matrix) {
  Calls.push_back("SetProjectionMatrix");
  ProjectionMatrix = matrix;
}

void RecordingRenderer::SetTextureWrap(int wrap) {
  Calls.push_back("SetTextureWrap");
  Wrap = wrap;
}

void RecordingRenderer::SetColorMask(ColorMask mask) {
  Calls.push_back("SetColorMask");
  Mask = mask;
}

void RecordingRenderer::SetBlendMode(BlendMode mode) {
  Calls.push_back("SetBlendMode");
  Blend = mode;
}

void RecordingRenderer::SetAlphaFunc(CompareFunc func, int reference) {
  Calls.push_back("SetAlphaFunc");
  AlphaFunc = func;
  AlphaRef = reference;
}

void RecordingRenderer::SetDepthFunc(CompareFunc func) {
  Calls.push_back("SetDepthFunc");
  DepthFunc = func;
}

void RecordingRenderer::SetState(RenderState state, bool on) {
  Calls.push_back("SetState");
  // A state outside the array is logged but not stored, since writing it would run past the end of
  // States.
  if (state >= 0 && state < RenderStateCount) States[state] = on;
}

void RecordingRenderer::SetScissor(const Rect& rect) {
  Calls.push_back("SetScissor");
  Scissor = true;
  ScissorRect = rect;
}

void RecordingRenderer::DisableScissor() {
  Calls.push_back("DisableScissor");
  // ScissorRect keeps its last value, so later draws still carry it; it counts only where their
  // Scissor is true.
  Scissor = false;
}

void RecordingRenderer::SetViewport() { Calls.push_back("SetViewport"); }

void RecordingRenderer::RecordDraw(DrawKind kind, const Vertex* vertices, int vertexCount) {
  Draw draw;
  draw.Kind = kind;
  draw.TextureName = BoundName;
  draw.TextureId = BoundId;
  draw.Vertices.assign(vertices, vertices + vertexCount);
  draw.Blend = Blend;
  draw.Scissor = Scissor;
  draw.ScissorRect = ScissorRect;
  Draws.push_back(std::move(draw));
}

void RecordingRenderer::DrawTriangleStrip(const Vertex* vertices, int vertexCount) {
  Calls.push_back("DrawTriangleStrip");
  RecordDraw(DrawKind::Strip, vertices, vertexCount);
}

void RecordingRenderer::DrawIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices,
                                             int triangleCount) {
  Calls.push_back("DrawIndexedTriangles");
  int indexCount = 3 * triangleCount;
  int vertexCount = 0;
  // No vertex count is passed, so it is taken as the highest index plus one: indices 0, 1, 2, 2,
  // 1, 3 give 4 vertices, and no triangles give 0.
  for (int i = 0; i < indexCount; ++i) vertexCount = std::max(vertexCount, indices[i] + 1);
  RecordDraw(DrawKind::IndexedTriangles, vertices, vertexCount);
  // RecordDraw has just appended this draw, so the last entry is the one to complete.
  Draws.back().Indices.assign(indices, indices + indexCount);
}

void RecordingRenderer::DrawTriangles(const Vertex* vertices, int vertexCount) {
  Calls.push_back("DrawTriangles");
  RecordDraw(DrawKind::Triangles, vertices, vertexCount);
}

void RecordingRenderer::CopyFramebufferToTexture(int, int) { Calls.push_back("CopyFramebufferToTexture"); }

// NextTextureId is not reset, so textures made afterwards get ids unlike those made before.
void RecordingRenderer::ClearLog() {
  Calls.clear();
  Created.clear();
  DeletedIds.clear();
  Binds.clear();
  Draws.clear();
  Clears.clear();
}
