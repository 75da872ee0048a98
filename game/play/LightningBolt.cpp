/*
 * Turns the two ends of a bolt into a jagged line and draws that line as two layers of textured
 * quads. The point count has to be in the bolt before its points are regenerated, and the points
 * have to be filled before drawing, which only reads them. Both passes run over the same points
 * and differ in texture, half-width, colour and blend mode. Randomness enters only when the points
 * are regenerated, so drawing a bolt twice in between gives the same shape.
 */
#include "game/play/LightningBolt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Vector3.h"

namespace {

constexpr float JitterPixels = 3.0f;
// Each segment reaches a little past the next point along the bolt, so the quads overlap instead
// of leaving slits where the line bends.
constexpr float SegmentOverlap = 0.08f;
constexpr int VerticesPerSegment = 6;
constexpr int TrianglesPerSegment = 2;

struct BoltPass {
  const char* TextureName;
  float HalfWidth;
  Color PassColor;
  BlendMode Blend;
};

// Scales one draw of GameRandom to the range; callers subtract half the range to centre it, so
// RandomUpTo(6) - 3 lies between -3 and 3.
float RandomUpTo(float range) {
  return static_cast<float>(GameRandom.Next()) * range / static_cast<float>(RandomGenerator::RandomMax);
}

// The overlap follows the direction from the first point to the last, not that of each segment.
// From (0, 0) to (30, 40) the length is 50 and the overlap (0.048, 0.064). Ends that coincide or
// are no numbers give no overlap instead of a division by zero.
Point Overlap(const LightningBolt& bolt) {
  const Point& first = bolt.Points[0];
  const Point& last = bolt.Points[bolt.PointCount - 1];
  float length = std::hypot(last.x - first.x, last.y - first.y);
  if (!(length > 0)) return {};
  return {(last.x - first.x) / length * SegmentOverlap, (last.y - first.y) / length * SegmentOverlap};
}

// Across the segment as the drawing layer widens its lines: the view direction crossed with the
// segment, as long as the half-width.
Vector3 SideOffset(Point start, Point end, float halfWidth) {
  const Matrix4& view = Graphics.ViewMatrix;
  Vector3 normal = Cross({view[2], view[6], view[10]}, {start.x - end.x, start.y - end.y, 0.0f});
  // A segment without length has no direction to cross with; its normal stays zero and its quad
  // collapses to nothing instead of dividing by zero.
  float lengthSquared = normal.LengthSquared();
  if (lengthSquared > 0) normal = normal * (1.0f / std::sqrt(lengthSquared));
  return normal * halfWidth;
}

// Texture coordinates of the whole image, mapped into its texture as the drawing layer maps them.
Vertex BoltVertex(const Texture* texture, const Vector3& at, const Color& color, float u, float v) {
  Vertex vertex;
  vertex.x = at.x;
  vertex.y = at.y;
  vertex.z = at.z;
  Graphics.Renderer->PackColor(vertex.color, color);
  vertex.u = texture ? u * texture->UScale + texture->UOffset : u;
  vertex.v = texture ? v * texture->VScale + texture->VOffset : v;
  return vertex;
}

void DrawPass(const LightningBolt& bolt, const BoltPass& pass, std::vector<Vertex>& vertices) {
  Texture* texture = TextureManagerInstance.FindTexture(pass.TextureName);
  Graphics.BindTexture(texture);
  Point overlap = Overlap(bolt);
  vertices.clear();
  // Each segment gets its own quad of two triangles that share the diagonal from e + side to s -
  // side. The image's u runs along the segment, so the whole picture repeats on each one. Three
  // points give two segments, 12 vertices and 4 triangles.
  for (int i = 0; i + 1 < bolt.PointCount; ++i) {
    Point start = bolt.Points[i];
    Point end = bolt.Points[i + 1] + overlap;
    Vector3 side = SideOffset(start, end, pass.HalfWidth);
    Vector3 s{start.x, start.y, GraphicsLayer::QuadDepth};
    Vector3 e{end.x, end.y, GraphicsLayer::QuadDepth};
    auto corner = [&](const Vector3& at, float u, float v) {
      vertices.push_back(BoltVertex(texture, at, pass.PassColor, u, v));
    };
    corner(s + side, 0, 0);
    corner(e + side, 1, 0);
    corner(s - side, 0, 1);
    corner(e + side, 1, 0);
    corner(s - side, 0, 1);
    corner(e - side, 1, 1);
  }
  int segments = bolt.PointCount - 1;
  Graphics.PushBlendMode(pass.Blend);
  Graphics.Renderer->DrawTriangles(vertices.data(), static_cast<int>(vertices.size()));
  // The triangles go to the renderer directly, so the drawing layer's counters are raised here by
  // hand.
  Graphics.TriangleCount += TrianglesPerSegment * segments;
  Graphics.DrawCallCount += 1;
  Graphics.PopBlendMode();
}

}  // namespace

// From (0, 0) to (300, 400) with segments of 60 the count is 500 / 60 + 1 = 9.33, so 9 points and
// 8 segments. A distance shorter than one segment gives a single point. The upper limit is
// compared as a float before the conversion, because converting an endless or huge count to int
// would be undefined.
int LightningPointCount(Point from, Point to, float segmentLength) {
  float count = std::hypot(to.x - from.x, to.y - from.y) / segmentLength + 1;
  // Written so that a count that is no number, and a segment length that is not positive, give one.
  if (!(segmentLength > 0) || !(count >= 1)) return 1;
  return count >= LightningBolt::MaxPoints ? LightningBolt::MaxPoints : static_cast<int>(count);
}

void RegenerateLightningPoints(LightningBolt& bolt) {
  // The clamp keeps the indices below inside the array; the bolt's own PointCount is not changed
  // by it.
  int count = std::clamp(bolt.PointCount, 1, LightningBolt::MaxPoints);
  Point span{bolt.To.x - bolt.From.x, bolt.To.y - bolt.From.y};
  float length = std::hypot(span.x, span.y);
  // The span turned by a right angle, then brought to length 1 so that the amplitude counts in
  // pixels: a span of (100, 0) gives (0, -1).
  Point side{span.y, -span.x};
  if (length > 0) side = {side.x / length, side.y / length};
  bolt.Points[0] = bolt.From;
  // Only inner points move, so the bolt stays fixed to its ends. With 5 points, point 1 sits at
  // share 0.25 before it is displaced. Each inner point takes three numbers from GameRandom.
  for (int i = 1; i + 1 < count; ++i) {
    float away = RandomUpTo(2 * bolt.Amplitude) - bolt.Amplitude;
    float jitterX = RandomUpTo(2 * JitterPixels) - JitterPixels;
    float jitterY = RandomUpTo(2 * JitterPixels) - JitterPixels;
    float share = static_cast<float>(i) / static_cast<float>(count - 1);
    bolt.Points[i] = {bolt.From.x + span.x * share + jitterX + side.x * away,
                      bolt.From.y + span.y * share + jitterY + side.y * away};
  }
  bolt.Points[count - 1] = bolt.To;
}

void DrawLightning(const LightningBolt& bolt) {
  // The passes index the first and last point without checks of their own and rely on this range.
  if (bolt.PointCount < 2 || bolt.PointCount > LightningBolt::MaxPoints) return;
  std::vector<Vertex> vertices;
  vertices.reserve(static_cast<std::size_t>(VerticesPerSegment * (bolt.PointCount - 1)));
  DrawPass(bolt, {"lightning.png", bolt.GlowWidth, bolt.GlowColor, BlendAdditive}, vertices);
  DrawPass(bolt, {"lightning2.png", bolt.CoreWidth, bolt.CoreColor, BlendAlpha}, vertices);
}
