/*
 * Copies recorded draws and their textures into memory, then replays them frame by frame in
 * immediate mode and works out how many pixels they cover. Record fills the texture map and the
 * frame list, Upload turns stored pixels into OpenGL textures, and DrawNext looks those up by
 * recorded id, so Upload has to run after the last Record and before drawing. A texture's Name
 * links the stages: it stays 0 until the upload succeeds in choosing a layout.
 */
#include "bench/PlainFrames.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererOpenGL.h"

namespace {

// Returns false for a format it has no layout for, leaving layout unset; Upload then skips that
// texture.
bool UploadLayout(PixelFormat format, GLenum& layout, GLenum& type) {
  type = GL_UNSIGNED_BYTE;
  switch (format) {
    case PixelRgb:
    case PixelRgbToo:
      layout = GL_RGB;
      return true;
    case PixelRgba:
      layout = GL_RGBA;
      return true;
    case PixelRgba4444:
      layout = GL_RGBA;
      type = GL_UNSIGNED_SHORT_4_4_4_4;
      return true;
    case PixelAlpha:
      layout = GL_ALPHA;
      return true;
    default:
      return false;
  }
}

void SetBlend(BlendMode mode) {
  switch (mode) {
    case BlendPremultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendAdditive:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case BlendMultiply:
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    default:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

// The triangle's area on a screen of that size: its area times the share of its bounding box on
// the screen (exact for the halves of a screen-aligned quad, which are nearly all the game draws).
double AreaOnScreen(const Vertex& a, const Vertex& b, const Vertex& c, int width, int height) {
  double area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  double left = std::min({a.x, b.x, c.x});
  double right = std::max({a.x, b.x, c.x});
  double top = std::min({a.y, b.y, c.y});
  double bottom = std::max({a.y, b.y, c.y});
  double box = (right - left) * (bottom - top);
  // A triangle with no width or height covers nothing, and its box would divide by zero below.
  if (box <= 0) return 0;
  // Each factor is clamped on its own, or two negative overlaps would multiply to a positive area.
  // A 100 x 100 quad from x = -50 has halves of area 5000 with 5000 of the 10000 box shown, so
  // each counts 2500.
  double shown = std::max(0.0, std::min(right, static_cast<double>(width)) - std::max(left, 0.0)) *
                 std::max(0.0, std::min(bottom, static_cast<double>(height)) - std::max(top, 0.0));
  return area * shown / box;
}

}  // namespace

PlainFrames::~PlainFrames() {
  for (auto& [id, texture] : Textures) {
    // With nothing uploaded no OpenGL call is made, so no context is needed then.
    if (texture.Name) glDeleteTextures(1, &texture.Name);
  }
}

PlainFrames::PlainDraw PlainFrames::FromRecorded(const RecordingRenderer::Draw& recorded) {
  PlainDraw draw;
  draw.TextureId = recorded.TextureId;
  draw.Strip = recorded.Kind == RecordingRenderer::DrawKind::Strip;
  draw.Blend = recorded.Blend;
  draw.Scissor = recorded.Scissor;
  draw.ScissorRect = recorded.ScissorRect;
  if (recorded.Kind == RecordingRenderer::DrawKind::IndexedTriangles) {
    // Indices are resolved here, so later code sees plain triples: six indices over four vertices
    // give six vertices.
    for (std::uint16_t index : recorded.Indices) draw.Vertices.push_back(recorded.Vertices[index]);
  } else {
    draw.Vertices = recorded.Vertices;
  }
  return draw;
}

bool PlainFrames::IsDrawn(int textureId) const {
  for (const Frame& frame : Frames) {
    for (const PlainDraw& draw : frame) {
      if (draw.TextureId == textureId) return true;
    }
  }
  return false;
}

void PlainFrames::Record(const RecordingRenderer& recording, bool keepFrame) {
  for (const RecordingRenderer::CreatedTexture& created : recording.Created) {
    Textures[created.Id] = {created.Width, created.Height, created.Format, {created.Pixels.begin(), created.Pixels.end()}, 0};
  }
  if (keepFrame) {
    Frame frame;
    // The frame joins Frames before the deletions below are handled, so a texture it draws
    // survives even when the same log deletes it.
    for (const RecordingRenderer::Draw& draw : recording.Draws) frame.push_back(FromRecorded(draw));
    Frames.push_back(std::move(frame));
  }
  // A texture the game let go of is kept only while a kept frame draws it.
  for (int id : recording.DeletedIds) {
    if (!IsDrawn(id)) Textures.erase(id);
  }
}

void PlainFrames::Upload() {
  for (auto& [id, texture] : Textures) {
    GLenum layout = 0;
    GLenum type = 0;
    // The Name test also lets Upload run again after more recording: pixels already handed over
    // are gone and could not be sent twice.
    if (texture.Name || !IsDrawn(id) || !UploadLayout(texture.Format, layout, type)) continue;
    glGenTextures(1, &texture.Name);
    glBindTexture(GL_TEXTURE_2D, texture.Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. Under the default alignment of 4, an RGB row 3 pixels wide would be
    // read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* pixels = texture.Pixels.empty() ? nullptr : texture.Pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), texture.Width, texture.Height, 0, layout, type, pixels);
    // The pixels are on the GPU side now.
    texture.Pixels = {};
  }
}

void PlainFrames::DrawNext(int width, int height) {
  if (Frames.empty()) return;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped to put the origin at the top left with y growing downwards, as the
  // scissor conversion in DrawOne assumes.
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const PlainDraw& draw : Frames[Next]) DrawOne(draw, height);
  // Scissoring also limits glClear, so a rectangle left on would keep the next frame from clearing
  // the whole window.
  glDisable(GL_SCISSOR_TEST);
  Next = (Next + 1) % Frames.size();
}

void PlainFrames::DrawOne(const PlainDraw& draw, int height) {
  auto texture = Textures.find(draw.TextureId);
  // An unknown id, or a texture not uploaded, binds name 0.
  glBindTexture(GL_TEXTURE_2D, texture != Textures.end() ? texture->second.Name : 0);
  SetBlend(draw.Blend);
  if (draw.Scissor) {
    const Rect& r = draw.ScissorRect;
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts scissor rows from the bottom: at height 720, a rectangle from top 100 to
    // bottom 300 starts at 420 and is 200 high.
    glScissor(static_cast<GLint>(r.left), static_cast<GLint>(static_cast<float>(height) - r.bottom),
              static_cast<GLsizei>(r.right - r.left), static_cast<GLsizei>(r.bottom - r.top));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glBegin(draw.Strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES);
  for (const Vertex& v : draw.Vertices) {
    // Colour and texture coordinates come first because glVertex2f emits the vertex with whatever
    // is current.
    glColor4ubv(v.color);
    glTexCoord2f(v.u, v.v);
    glVertex2f(v.x, v.y);
  }
  glEnd();
}

void PlainFrames::Finish() { glFinish(); }

void PlainFrames::HandTheWindowBack() {
  Graphics.ApplyState();
  Graphics.BindTexture(nullptr);
  // Another kind of renderer gives null here and is not told.
  if (auto* gl = dynamic_cast<RendererOpenGL*>(Graphics.Renderer.get())) gl->WindowDrawnOver();
}

double PlainFrames::CoverageInScreens(int width, int height) const {
  if (Frames.empty() || width <= 0 || height <= 0) return 0;
  double pixels = 0;
  for (const Frame& frame : Frames) {
    for (const PlainDraw& draw : frame) {
      const std::vector<Vertex>& v = draw.Vertices;
      // Adding 2 to i avoids the unsigned wrap that size() - 2 would have on short lists. Four
      // strip vertices give triangles at 0 and 1, six list vertices at 0 and 3.
      for (std::size_t i = 0; i + 2 < v.size(); i += draw.Strip ? 1 : 3) {
        pixels += AreaOnScreen(v[i], v[i + 1], v[i + 2], width, height);
      }
    }
  }
  // Overlapping draws count each time, so the result can exceed 1: two frames totalling 3686400
  // pixels at 1280 x 720 give 2.
  return pixels / static_cast<double>(Frames.size()) / (static_cast<double>(width) * height);
}
