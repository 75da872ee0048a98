/*
 * Keeps its own copy of the render state, the clip rectangle and the current texture in front of
 * one renderer, and turns quads, lines and rectangle lists into vertices for it. Single shapes all
 * end in DrawQuad, which maps their texture coordinates through the current texture, so the
 * texture has to be bound before the shape is drawn. DrawRects fills a shared scratch buffer
 * instead and goes to the renderer directly. ResetState changes just the kept copy; ApplyState is
 * what sends it on.
 */
#include "engine/graphics/Graphics.h"

#include <cmath>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureManager.h"
#include "engine/graphics/TextureWrap.h"
#include "engine/graphics/null/NullRenderer.h"

namespace {

constexpr float DegreesToRadians = 0.017453292f;
constexpr float NearPlane = -10.0f;
constexpr float FarPlane = 100.0f;
constexpr float OutlineDepth = 2.0f;
constexpr int VerticesPerRect = 6;
constexpr int VerticesPerTriangle = 3;
constexpr int QuadVertexCount = 4;
constexpr int QuadTriangles = 2;

Vector3 AtQuadDepth(float x, float y) { return {x, y, GraphicsLayer::QuadDepth}; }

}  // namespace

GraphicsLayer::GraphicsLayer() : Renderer(std::make_unique<NullRenderer>()) {}

// A new renderer has not bound the old one's texture, so the current texture is dropped; otherwise
// BindTexture would skip the next bind of it.
void GraphicsLayer::UseRenderer(std::unique_ptr<::Renderer> renderer) {
  Renderer = std::move(renderer);
  CurrentTexture = nullptr;
}

bool GraphicsLayer::Init() {
  if (!Renderer->Init()) return false;
  // The order matters: the size can be asked for once the renderer has started, the projection is
  // built from that size, and ApplyState then sends what ResetState chose.
  UpdateScreenSize();
  ResetState();
  ApplyState();
  return true;
}

Matrix4 GraphicsLayer::ScreenProjection() const {
  // Orthographic: x 0..w to the right, y 0..h downwards, z -10..100.
  float depth = FarPlane - NearPlane;
  // Starts as the identity, so the elements not set here are right already. At width 800, x 0 goes
  // to -1 and x 800 to 1; y 0 goes to 1 and y = height to -1, which turns y downwards. The quads'
  // z of 2 gives (-4 - 90) / 110, about -0.85.
  Matrix4 projection;
  projection.At(0, 0) = 2.0f / ScreenWidth;
  projection.At(1, 1) = -2.0f / ScreenHeight;
  projection.At(2, 2) = -2.0f / depth;
  projection.At(0, 3) = -1.0f;
  projection.At(1, 3) = 1.0f;
  projection.At(2, 3) = -(FarPlane + NearPlane) / depth;
  return projection;
}

void GraphicsLayer::UpdateScreenSize() {
  ScreenWidth = static_cast<float>(Renderer->GetWidth());
  ScreenHeight = static_cast<float>(Renderer->GetHeight());
  ProjectionMatrix = ScreenProjection();
}

// Nothing reaches the renderer from here, so ApplyState has to follow. The clip rectangle, the
// saved blend mode and the current texture keep their values.
void GraphicsLayer::ResetState() {
  ModelMatrix = Matrix4::Identity();
  ViewMatrix = Matrix4::Identity();
  States = {};
  States[StateBlending] = true;
  Wrap = WrapClamp;
  Mask = MaskRgba;
  Blend = BlendAlpha;
  AlphaFunc = CompareGreaterOrEqual;
  AlphaRef = 1;
  DepthFunc = CompareLess;
  ProjectionMatrix = ScreenProjection();
}

void GraphicsLayer::ApplyClipRect() {
  // A degenerate rectangle stands for no clipping at all, not for a clip that lets nothing
  // through.
  if (ClipRect.IsDegenerate()) {
    Renderer->DisableScissor();
  } else {
    Renderer->SetScissor(ClipRect);
  }
}

void GraphicsLayer::ApplyState() {
  for (int state = 0; state < RenderStateCount; ++state) {
    Renderer->SetState(static_cast<RenderState>(state), States[state]);
  }
  Renderer->SetModelMatrix(ModelMatrix);
  Renderer->SetViewMatrix(ViewMatrix);
  Renderer->SetProjectionMatrix(ProjectionMatrix);
  Renderer->SetTextureWrap(Wrap);
  Renderer->SetColorMask(Mask);
  Renderer->SetBlendMode(Blend);
  Renderer->SetAlphaFunc(AlphaFunc, AlphaRef);
  ApplyClipRect();
}

void GraphicsLayer::BeginFrame() {
  Renderer->SetViewport();
  Renderer->SetModelMatrix(ModelMatrix);
  // A projection changed by UpdateScreenSize since the last frame reaches the renderer here. The
  // view matrix is not sent again.
  Renderer->SetProjectionMatrix(ProjectionMatrix);
  Renderer->BeginFrame();
  Renderer->Clear(Color::Black);
  TriangleCount = 0;
  DrawCallCount = 0;
}

void GraphicsLayer::EndFrame() { Renderer->EndFrame(); }

void GraphicsLayer::BindTexture(Texture* texture) {
  if (!texture) {
    Renderer->BindTexture(nullptr);
    CurrentTexture = nullptr;
    return;
  }
  bool uploaded = texture->BoundRendererId() != Texture::NotUploaded;
  // The current texture is bound already, unless its upload was deleted since; then it must be
  // loaded again, or the next draws would use a texture that is gone.
  if (texture == CurrentTexture && uploaded) return;
  if (!uploaded) TextureManagerInstance.LoadTexture(texture);
  // Set after the load, because CreateTexture clears the current texture and a load that goes
  // through it would wipe an earlier assignment.
  CurrentTexture = texture;
  Renderer->BindTexture(texture);
}

// Compares pointers and leaves the renderer's own binding alone; a null or a texture other than
// the current one changes nothing.
void GraphicsLayer::ForgetTexture(const Texture* texture) {
  if (texture && texture == CurrentTexture) CurrentTexture = nullptr;
}

int GraphicsLayer::CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format, int wrap,
                                 int mipmaps) {
  CurrentTexture = nullptr;
  return Renderer->CreateTexture(width, height, pixels, format, wrap, mipmaps);
}

Vertex GraphicsLayer::MakeVertex(const Vector3& position, const Color& color, float u, float v) {
  Vertex vertex;
  vertex.x = position.x;
  vertex.y = position.y;
  vertex.z = position.z;
  Renderer->PackColor(vertex.color, color);
  vertex.u = u;
  vertex.v = v;
  return vertex;
}

void GraphicsLayer::DrawQuad(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                             const Rect& uv, const Color& c1, const Color& c2, const Color& c3, const Color& c4) {
  // Callers give coordinates over the whole image, 0 to 1. With a UScale of 0.5 and a UOffset of
  // 0.25, u 0..1 becomes 0.25..0.75. With no current texture they pass through unchanged.
  Rect mapped = uv;
  if (CurrentTexture) {
    const Texture& t = *CurrentTexture;
    mapped = {uv.left * t.UScale + t.UOffset, uv.top * t.VScale + t.VOffset, uv.right * t.UScale + t.UOffset,
              uv.bottom * t.VScale + t.VOffset};
  }
  // Strip order: the first three corners make one triangle and the last three the other, sharing
  // the diagonal from top-right to bottom-left. Another order would fold the quad over itself.
  Vertex vertices[QuadVertexCount] = {
      MakeVertex(p1, c1, mapped.left, mapped.top),
      MakeVertex(p2, c2, mapped.right, mapped.top),
      MakeVertex(p3, c3, mapped.left, mapped.bottom),
      MakeVertex(p4, c4, mapped.right, mapped.bottom),
  };
  Renderer->DrawTriangleStrip(vertices, QuadVertexCount);
  TriangleCount += QuadTriangles;
  DrawCallCount += 1;
}

void GraphicsLayer::DrawQuadCentered(const Point& centre, const Point& size, const Rect& uv, const Color& color) {
  float halfWidth = size.x * 0.5f;
  float halfHeight = size.y * 0.5f;
  float left = centre.x - halfWidth;
  float right = centre.x + halfWidth;
  float top = centre.y - halfHeight;
  float bottom = centre.y + halfHeight;
  DrawQuad(AtQuadDepth(left, top), AtQuadDepth(right, top), AtQuadDepth(left, bottom), AtQuadDepth(right, bottom),
           uv, color, color, color, color);
}

void GraphicsLayer::DrawQuadRotated(const Rect& rect, float angleDegrees, const Rect& uv, const Color& color) {
  Point centre = rect.Center();
  float radians = angleDegrees * DegreesToRadians;
  float cosine = std::cos(radians);
  float sine = std::sin(radians);
  // As y grows downwards, this rotation turns clockwise on the screen: at 90 degrees a corner 10
  // to the right of the centre lands 10 below it.
  auto turned = [&](float x, float y) {
    float dx = x - centre.x;
    float dy = y - centre.y;
    return AtQuadDepth(centre.x + dx * cosine - dy * sine, centre.y + dy * cosine + dx * sine);
  };
  DrawQuad(turned(rect.left, rect.top), turned(rect.right, rect.top), turned(rect.left, rect.bottom),
           turned(rect.right, rect.bottom), uv, color, color, color, color);
}

void GraphicsLayer::DrawFullScreenAt(const Point& centre) {
  float w = ScreenWidth;
  float h = ScreenHeight;
  // Cover crop: the shorter screen side sees the whole image side, the longer one is cut.
  float halfU = (w < h ? w / h : 1.0f) * 0.5f;
  float halfV = (w < h ? 1.0f : h / w) * 0.5f;
  // At 1600 by 900, halfU is 0.5 and halfV 0.28125, so u runs over the whole image and v from
  // 0.21875 to 0.78125. At 900 by 1600 the two change places.
  Rect uv{0.5f - halfU, 0.5f - halfV, 0.5f + halfU, 0.5f + halfV};
  float left = centre.x - w / 2;
  float right = centre.x + w / 2;
  float top = centre.y - h / 2;
  float bottom = centre.y + h / 2;
  DrawQuad(AtQuadDepth(left, top), AtQuadDepth(right, top), AtQuadDepth(left, bottom), AtQuadDepth(right, bottom),
           uv, Color::White, Color::White, Color::White, Color::White);
}

void GraphicsLayer::DrawFullScreen() { DrawFullScreenAt({ScreenWidth / 2, ScreenHeight / 2}); }

void GraphicsLayer::DrawLine(const Vector3& from, const Vector3& to, float halfWidth) {
  Vector3 direction = from - to;
  // The line is widened across the view direction (the view matrix's third row).
  Vector3 view{ViewMatrix[2], ViewMatrix[6], ViewMatrix[10]};
  // The cross product is perpendicular to both the line and the view direction, so the width shows
  // on the screen. With an identity view, a line from (0, 0) to (10, 0) gets a normal of length 10
  // along y; scaled to a halfWidth of 2, the quad covers y -2 to 2.
  Vector3 normal = Cross(view, direction);
  float lengthSquared = normal.LengthSquared();
  // The length is zero when both ends coincide or the line runs along the view direction; skipping
  // the division then leaves a quad without area instead of invalid numbers.
  if (lengthSquared > 0) normal = normal * (1.0f / std::sqrt(lengthSquared));
  normal = normal * halfWidth;
  DrawQuad(from + normal, to + normal, from - normal, to - normal, WholeImage, Color::Black, Color::Black,
           Color::Black, Color::Black);
}

void GraphicsLayer::DrawRectOutline(const Point& corner1, const Point& corner2, float halfWidth) {
  Vector3 a{corner1.x, corner1.y, OutlineDepth};
  Vector3 b{corner1.x, corner2.y, OutlineDepth};
  Vector3 c{corner2.x, corner2.y, OutlineDepth};
  Vector3 d{corner2.x, corner1.y, OutlineDepth};
  DrawLine(a, b, halfWidth);
  DrawLine(b, c, halfWidth);
  DrawLine(c, d, halfWidth);
  DrawLine(d, a, halfWidth);
}

void GraphicsLayer::EnsureVertexCapacity(int count) {
  // The buffer grows but never shrinks, and growing throws away its contents and may move it. Take
  // pointers into it after this call, and use the caller's count, not the buffer's size.
  if (static_cast<int>(VertexScratch.size()) >= count) return;
  VertexScratch.assign(static_cast<std::size_t>(count), Vertex());
}

void GraphicsLayer::DrawRects(std::span<const TexturedRect> rects, const Point& uvScale) {
  // A template with the colour packed once, copied for each corner, instead of packing white six
  // times per rectangle.
  Vertex white;
  Renderer->PackColor(white.color, Color::White);
  int vertexCount = static_cast<int>(rects.size()) * VerticesPerRect;
  EnsureVertexCapacity(vertexCount);
  Vertex* out = VertexScratch.data();
  // Texture coordinates are multiplied by uvScale alone; the current texture's offset and scale
  // are not applied as they are in DrawQuad.
  auto corner = [&](float x, float y, float u, float v) {
    *out = white;
    out->x = x;
    out->y = y;
    out->z = QuadDepth;
    out->u = u * uvScale.x;
    out->v = v * uvScale.y;
    ++out;
  };
  for (const TexturedRect& r : rects) {
    const Rect& s = r.Screen;
    const Rect& t = r.UV;
    // Two separate triangles that repeat the top-right and bottom-left corners, so unconnected
    // rectangles fit in one draw: 2 rectangles give 12 vertices and 4 triangles.
    corner(s.left, s.top, t.left, t.top);
    corner(s.right, s.top, t.right, t.top);
    corner(s.left, s.bottom, t.left, t.bottom);
    corner(s.right, s.top, t.right, t.top);
    corner(s.right, s.bottom, t.right, t.bottom);
    corner(s.left, s.bottom, t.left, t.bottom);
  }
  Renderer->DrawTriangles(VertexScratch.data(), vertexCount);
  DrawCallCount += 1;
  TriangleCount += vertexCount / VerticesPerTriangle;
}

void GraphicsLayer::PushClipRect(const Rect& rect) {
  // There is one saved slot, so a second push before the pop would overwrite the outer rectangle
  // and it could not be brought back.
  SavedClipRect = ClipRect;
  ClipRect = rect;
  ApplyClipRect();
}

void GraphicsLayer::PopClipRect() {
  ClipRect = SavedClipRect;
  ApplyClipRect();
}

void GraphicsLayer::PushBlendMode(BlendMode mode) {
  SavedBlend = Blend;
  Blend = mode;
  Renderer->SetBlendMode(mode);
}

void GraphicsLayer::PopBlendMode() {
  Blend = SavedBlend;
  Renderer->SetBlendMode(Blend);
}

// Moves a fresh layer over this one, which destroys the renderer in use and forgets the current
// texture, the counters and the scratch buffer.
void GraphicsLayer::Reset() { *this = GraphicsLayer(); }
