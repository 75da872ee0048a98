/*
 * Draws through fixed-function OpenGL while sending it as little as it can. Between BeginFrame and
 * EndFrame, where there is a kept picture, state changes and draws go into Held; EndFrame compares
 * them with Last and replays them, clipped to the boxes that changed. When not holding, single
 * quads gather in Pending, and a change to state they are drawn with must call Flush first.
 * Logical is the state the caller asked for, even while OpenGL lags behind it. Work that needs
 * real pixels or changes textures calls StopHolding, which sends the rest of that frame straight
 * to the window.
 */
#include "engine/graphics/gl/RendererOpenGL.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "engine/graphics/ChangedArea.h"
#include "engine/graphics/OpaqueDrawing.h"
#include "engine/graphics/ScissorBox.h"
#include "engine/graphics/TexelForTexel.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureAtlas.h"
#include "engine/graphics/TextureWrap.h"

namespace {

constexpr GLfloat AmbientLight[4] = {0.4f, 0.4f, 0.4f, 1.0f};
constexpr float MaxAlphaReference = 255.0f;
constexpr int RgbaBytes = 4;
constexpr std::uint8_t OpaqueAlpha = 255;
constexpr GLsizei VertexStride = sizeof(Vertex);

constexpr const char* NpotExtensions[] = {
    "GL_APPLE_texture_2D_limited_npot",
    "GL_NV_texture_npot_2D_mipmap",
    "GL_OES_texture_npot",
    "GL_ARB_texture_non_power_of_two",
};

bool CompareFuncToGL(CompareFunc func, GLenum& out) {
  static constexpr GLenum Functions[] = {GL_NEVER, GL_ALWAYS, GL_EQUAL,   GL_NOTEQUAL,
                                         GL_LESS,  GL_LEQUAL, GL_GREATER, GL_GEQUAL};
  // The enum's value is the index into the table, so a value outside the range would read past its
  // end.
  if (func < CompareNever || func > CompareGreaterOrEqual) return false;
  out = Functions[func];
  return true;
}

// Upload layout of the formats that carry pixels: internal format = format, type.
bool UploadLayout(PixelFormat format, GLenum& layout, GLenum& type) {
  switch (format) {
    case PixelRgb:
    case PixelRgbToo:
      layout = GL_RGB;
      type = GL_UNSIGNED_BYTE;
      return true;
    case PixelRgba:
      layout = GL_RGBA;
      type = GL_UNSIGNED_BYTE;
      return true;
    case PixelRgba4444:
      layout = GL_RGBA;
      type = GL_UNSIGNED_SHORT_4_4_4_4;
      return true;
    case PixelAlpha:
      layout = GL_ALPHA;
      type = GL_UNSIGNED_BYTE;
      return true;
    default:
      return false;
  }
}

GLuint TextureName(int rendererId) { return static_cast<GLuint>(rendererId); }

// A frame that changed over more than this share of the screen is drawn straight onto the window:
// drawing it into the kept picture and copying that would cost more than drawing it all.
constexpr long long DirectDrawShareNumerator = 3;
constexpr long long DirectDrawShareDenominator = 4;

// Gives each state a bit of its own, as state 3 gives 8, so the values must stay below 32.
unsigned StateBit(RenderState state) { return 1u << static_cast<unsigned>(state); }

}  // namespace

bool RendererOpenGL::Init() {
  ReadExtensions();
  return true;
}

void RendererOpenGL::InitGLState() {
  // A new context starts with OpenGL's defaults, and nothing drawn for another is to be drawn here.
  Pending.Clear();
  BlendSent = false;
  ScissorOn = false;
  // Must be false before SetViewport below, which would otherwise hold the viewport instead of
  // sending it.
  Holding = false;
  Held.Clear();
  Last.Clear();
  LastKnown = false;
  KeptHoldsLast = false;
  Logical = DrawState{};
  TextureWraps.clear();
  SetViewport();
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_NORMALIZE);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, AmbientLight);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glDepthMask(GL_TRUE);
  glDepthRange(0.0, 1.0);
  glPolygonOffset(1.0f, 1.0f);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void RendererOpenGL::ReadExtensions() {
  const GLubyte* extensions = glGetString(GL_EXTENSIONS);
  // Where the driver gives no list, Extensions stays as it was.
  if (extensions) Extensions = reinterpret_cast<const char*>(extensions);
  HasFramebufferObject = HasExtension("GL_EXT_framebuffer_object");
}

bool RendererOpenGL::HasExtension(const char* name) const { return Extensions.find(name) != std::string::npos; }

void RendererOpenGL::Clear(const Color& color) {
  if (Holding) {
    Held.HoldClear(color, Logical);
    return;
  }
  Flush();
  glClearColor(color.r, color.g, color.b, color.a);
  // The window has no depth buffer: nothing draws with a depth test.
  glClear(GL_COLOR_BUFFER_BIT);
}

void RendererOpenGL::BindTextureStage(Texture* texture, int) { BindTexture(texture); }

void RendererOpenGL::BeginFrame() {
  Flush();
  Holding = Kept != nullptr;
  Held.Clear();
  // A replay begins again from these copies, and a frame may be replayed once for each changed
  // box, so they are taken before the frame changes anything.
  LogicalAtBegin = Logical;
  ModelAtBegin = ModelMatrix;
  ViewAtBegin = ViewMatrix;
  TextureWrapsAtBegin = TextureWraps;
  TextureChangesAtBegin = TextureChanges;
}

// Decides how a held frame reaches the window. It is drawn there directly where the picture cannot
// be made, or where most of the screen changed and showing the picture would cost a copy;
// otherwise the changed boxes are drawn into the kept picture. Either way the frame becomes Last,
// which the next one is compared with.
void RendererOpenGL::EndFrame() {
  Flush();
  if (!Holding) {
    // Drawn straight onto the window, and what came after a texture changed was not held.
    Drawn.Clear();
    Drawn.AddWhole(GetWidth(), GetHeight());
    Changed = true;
    LastKnown = false;
    KeptHoldsLast = false;
    ShowAgain = false;
    return;
  }
  Holding = false;
  Drawn = WhereHeldFrameChanged();
  long long screen = static_cast<long long>(GetWidth()) * GetHeight();
  // Multiplies across instead of dividing. At 800 by 600 the screen has 480000 pixels: 360000
  // changed ones give 1440000 on both sides and do not count as large, while 360001 do.
  bool large = Drawn.PixelCount() * DirectDrawShareDenominator > screen * DirectDrawShareNumerator;
  // Fit is called for each held frame, because the picture must follow the window's size and
  // MadeAnew below answers for the latest fit.
  if (!Kept->Fit(GetWidth(), GetHeight()) || (large && Kept->CopiedToBeShown())) {
    DrawHeldWhole();
  } else {
    // The changed boxes are enough only on top of the last frame. A picture that is new or missed
    // that frame is drawn whole.
    if (large || !KeptHoldsLast || Kept->MadeAnew()) {
      Drawn.Clear();
      Drawn.AddWhole(GetWidth(), GetHeight());
    }
    DrawHeldInto(Drawn);
  }
  // Comes after the replay, which still reads Held.
  std::swap(Last, Held);
  Held.Clear();
  LastKnown = true;
  // The count from the frame's start is kept, so a texture changed during the frame makes the next
  // comparison fail and the next frame is drawn whole.
  TextureChangesAtLast = TextureChangesAtBegin;
  ShowAgain = false;
}

ChangedArea RendererOpenGL::WhereHeldFrameChanged() {
  ChangedArea area;
  // The same draws as the last frame's give its pixels only from the same textures.
  if (LastKnown && TextureChanges == TextureChangesAtLast) {
    Held.AddChangesSince(Last, area);
  } else {
    area.AddWhole(GetWidth(), GetHeight());
  }
  return area;
}

// Draws past the kept picture, which is then a frame behind. Clearing KeptHoldsLast makes the next
// frame that uses the picture draw all of it.
void RendererOpenGL::DrawHeldWhole() {
  ReplayHeld(nullptr);
  KeptHoldsLast = false;
  Changed = true;
}

// An empty area means the picture already holds this frame, so nothing is drawn, and it is shown
// only where ShowAgain asks for it.
void RendererOpenGL::DrawHeldInto(const ChangedArea& area) {
  if (!area.Empty()) {
    Kept->DrawInto();
    for (const ScissorBox& box : area.List()) ReplayHeld(&box);
    Kept->DrawIntoWindow();
  }
  KeptHoldsLast = true;
  Changed = !area.Empty() || ShowAgain;
  if (Changed) ShowKeptPicture();
}

// Held.Replay is given this renderer to draw with, so Holding must be false by now, or the draws
// would be held again. EndFrame and StopHolding both clear it before they come here.
void RendererOpenGL::ReplayHeld(const ScissorBox* within) {
  // Drawn again from the state the frame began in, to the state it ends in.
  Logical = LogicalAtBegin;
  ModelMatrix = ModelAtBegin;
  ViewMatrix = ViewAtBegin;
  TextureWraps = TextureWrapsAtBegin;
  DrawingWithin = within;
  ApplyScissor(Logical.ScissorOn, Logical.Scissor);
  Held.Replay(*this, within);
  // The last gathered quads must be drawn before the caller binds the window again, or they would
  // land there instead of in the picture.
  Flush();
  DrawingWithin = nullptr;
  // Puts back the scissor the frame ended with, no longer cut down to the replayed box.
  ApplyScissor(Logical.ScissorOn, Logical.Scissor);
}

// Draws onto the window what the frame has held so far and lets the rest of it follow there
// directly. EndFrame then finds Holding false and counts the whole window as changed. Between
// frames this does nothing.
void RendererOpenGL::StopHolding() {
  if (!Holding) return;
  Holding = false;
  ReplayHeld(nullptr);
}

void RendererOpenGL::ShowKeptPicture() {
  Flush();
  // The copy is clipped by the scissor and masked like a draw.
  glDisable(GL_SCISSOR_TEST);
  ScissorOn = false;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Kept->CopyToWindow();
  // The mask and scissor were changed only for the copy, so both go back to what Logical says the
  // caller set.
  ApplyColorMask(static_cast<ColorMask>(Logical.Mask));
  ApplyScissor(Logical.ScissorOn, Logical.Scissor);
}

// Only whether the count differs from the last frame's matters, not its value.
void RendererOpenGL::TexturesChanged() { ++TextureChanges; }

// A picture that is not copied is left alone, so this uses up none of the fits it counts as made
// anew. One that is copied will no longer report itself as new to the first frame at this size;
// KeptHoldsLast, still false, is what has that frame drawn whole.
void RendererOpenGL::PrepareKeptPicture() {
  if (Kept && Kept->CopiedToBeShown() && Kept->Fit(GetWidth(), GetHeight())) ShowKeptPicture();
}

void RendererOpenGL::ReleaseKeptPicture() {
  if (Kept) Kept->Release();
  KeptHoldsLast = false;
}

// Has the next held frame shown even if nothing in it changed. Where the picture is the back
// buffer itself, drawing over the window spoilt the picture too, so it must also be drawn whole.
void RendererOpenGL::WindowDrawnOver() {
  ShowAgain = true;
  if (Kept && !Kept->CopiedToBeShown()) KeptHoldsLast = false;
}

void RendererOpenGL::BindTexture(Texture* texture) {
  // Name 0 holds no image here, so binding it leaves drawing untextured.
  int id = texture ? texture->BoundRendererId() : Texture::NotUploaded;
  GLuint name = id == Texture::NotUploaded ? 0 : TextureName(id);
  auto wrap = TextureWraps.find(name);
  Logical.Texture = name;
  // Here -1 stands for a texture whose wrap was not set through SetTextureWrap.
  Logical.TextureWrap = wrap == TextureWraps.end() ? -1 : wrap->second;
  // While holding, BoundName is left alone: it is the texture OpenGL has bound, and
  // Logical.Texture the one the caller wants.
  if (Holding) {
    Held.HoldBindTexture(texture);
    return;
  }
  // Gathered quads take the texture bound when they are flushed, so they go out before another
  // name is bound.
  if (name != BoundName) Flush();
  BoundName = name;
  glBindTexture(GL_TEXTURE_2D, BoundName);
}

// DrawsUnblended looks the name up here to tell whether a draw can do without blending.
void RendererOpenGL::SetBoundOpaque(bool opaque) {
  // Name 0 is no texture: untextured draws keep their blending.
  if (BoundName == 0) return;
  if (opaque) {
    OpaqueTextures.insert(BoundName);
  } else {
    OpaqueTextures.erase(BoundName);
  }
}

int RendererOpenGL::CreateTexture(int width, int height, const std::uint8_t* pixels, PixelFormat format,
                                  int wrap, int mipmaps) {
  // Draws held so far must use the textures as they were, so they are drawn before anything about
  // textures changes.
  StopHolding();
  Flush();
  TexturesChanged();
  GLuint name = 0;
  glGenTextures(1, &name);
  if (name == 0) return Texture::NotUploaded;
  // Both names are set together, because SetBoundOpaque and SetBoundFiltered work on BoundName
  // while SetTextureWrap files the wrap under Logical.Texture.
  BoundName = name;
  Logical.Texture = name;
  // OpenGL may hand out the name of a deleted texture again, and that one's wrap must not pass to
  // the new one.
  TextureWraps.erase(name);
  // Stored before SetBoundFiltered, which reads from it whether the texture has mipmaps.
  TextureLayouts[name] = {width, height, mipmaps > 0};
  glBindTexture(GL_TEXTURE_2D, name);
  SetBoundOpaque(IsOpaqueImage(pixels, format, width, height));
  // Must be set before the upload, because loading level 0 is what makes OpenGL build the smaller
  // levels.
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmaps > 0 ? GL_TRUE : GL_FALSE);
  SetBoundFiltered(true);
  SetTextureWrap(wrap);
  // Rows are tightly packed: an RGB row of a width that is no multiple of 4 would otherwise be
  // read with padding the decoders never wrote, and the image would come out sheared.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLenum layout = 0;
  GLenum type = 0;
  if (UploadLayout(format, layout, type)) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, type, pixels);
  }
  return static_cast<int>(name);
}

void RendererOpenGL::DeleteTexture(Texture* texture) {
  if (!texture || texture->Atlas) return;
  StopHolding();
  Flush();
  TexturesChanged();
  if (texture->RendererId != Texture::NotUploaded) {
    GLuint name = TextureName(texture->RendererId);
    glDeleteTextures(1, &name);
    // The name can come back for another texture, so what was known of this one goes with it.
    OpaqueTextures.erase(name);
    TextureLayouts.erase(name);
  }
  ForgetUpload(*texture);
}

bool RendererOpenGL::SupportsNpot() {
  for (const char* name : NpotExtensions) {
    if (HasExtension(name)) return true;
  }
  return false;
}

// OpenGL takes view and model as one matrix, so a change to either means combining both again.
void RendererOpenGL::LoadLogicalModelView() {
  Logical.ModelView = ViewMatrix;
  Logical.ModelView.Multiply(ModelMatrix);
}

void RendererOpenGL::LoadModelView() {
  // Gathered quads are transformed only when drawn, so they need the matrix that is still loaded.
  Flush();
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(Logical.ModelView.m.data());
}

void RendererOpenGL::SetModelMatrix(const Matrix4& matrix) {
  ModelMatrix = matrix;
  LoadLogicalModelView();
  if (Holding) {
    Held.HoldModelMatrix(matrix);
    return;
  }
  LoadModelView();
}

void RendererOpenGL::SetViewMatrix(const Matrix4& matrix) {
  ViewMatrix = matrix;
  LoadLogicalModelView();
  if (Holding) {
    Held.HoldViewMatrix(matrix);
    return;
  }
  LoadModelView();
}

void RendererOpenGL::SetProjectionMatrix(const Matrix4& matrix) {
  ProjectionMatrix = matrix;
  Logical.Projection = matrix;
  if (Holding) {
    Held.HoldProjectionMatrix(matrix);
    return;
  }
  Flush();
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(matrix.m.data());
}

void RendererOpenGL::SetTextureWrap(int wrap) {
  GLint mode = 0;
  if (wrap == WrapClamp) {
    mode = GL_CLAMP_TO_EDGE;
  } else if (wrap == WrapRepeat) {
    mode = GL_REPEAT;
  } else {
    return;
  }
  // In OpenGL the wrap belongs to the texture, not to the context. It is kept by name so that
  // BindTexture can set Logical.TextureWrap when the texture is bound again.
  TextureWraps[Logical.Texture] = wrap;
  Logical.TextureWrap = wrap;
  if (Holding) {
    Held.HoldTextureWrap(wrap);
    return;
  }
  Flush();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void RendererOpenGL::SetColorMask(ColorMask mask) {
  if (mask < MaskRgb || mask > MaskRgba) return;
  Logical.Mask = mask;
  if (Holding) {
    Held.HoldColorMask(mask);
    return;
  }
  Flush();
  ApplyColorMask(mask);
}

void RendererOpenGL::ApplyColorMask(ColorMask mask) {
  switch (mask) {
    case MaskRgb:
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
      break;
    case MaskAlpha:
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
      break;
    case MaskNothing:
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      break;
    case MaskRgba:
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      break;
  }
}

void RendererOpenGL::SetBlendMode(BlendMode mode) {
  if (mode < BlendAlpha || mode > BlendAlphaToo) return;
  Logical.Blend = mode;
  if (Holding) {
    Held.HoldBlendMode(mode);
    return;
  }
  // The same mode again leaves the gathered quads as they would be drawn.
  if (mode != Blend || !BlendSent) Flush();
  // Blend is the mode OpenGL has, which DrawsUnblended goes by, so it is not touched while
  // holding.
  Blend = mode;
  BlendSent = true;
  switch (mode) {
    case BlendAlpha:
    case BlendAlphaToo:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendPremultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendAdditive:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case BlendOpaque:
      glBlendFunc(GL_ONE, GL_ZERO);
      break;
    case BlendMultiply:
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
  }
}

void RendererOpenGL::SetAlphaFunc(CompareFunc func, int reference) {
  Logical.AlphaFunc = func;
  Logical.AlphaReference = reference;
  if (Holding) {
    Held.HoldAlphaFunc(func, reference);
    return;
  }
  Flush();
  GLenum glFunc = 0;
  // Callers give the reference from 0 to 255 and OpenGL takes 0 to 1: 128 becomes about 0.502.
  if (CompareFuncToGL(func, glFunc)) glAlphaFunc(glFunc, static_cast<float>(reference) / MaxAlphaReference);
}

void RendererOpenGL::SetDepthFunc(CompareFunc func) {
  Logical.DepthFunc = func;
  if (Holding) {
    Held.HoldDepthFunc(func);
    return;
  }
  Flush();
  GLenum glFunc = 0;
  if (CompareFuncToGL(func, glFunc)) glDepthFunc(glFunc);
}

void RendererOpenGL::SetState(RenderState state, bool on) {
  if (on) {
    Logical.EnabledStates |= StateBit(state);
  } else {
    Logical.EnabledStates &= ~StateBit(state);
  }
  if (Holding) {
    Held.HoldState(state, on);
    return;
  }
  Flush();
  GLenum capability = 0;
  switch (state) {
    case StateLighting:
      capability = GL_LIGHTING;
      break;
    case StateDepthTest:
      capability = GL_DEPTH_TEST;
      break;
    case StateDepthWrite:
      glDepthMask(on ? GL_TRUE : GL_FALSE);
      // Depth writing has a call of its own and is no capability to enable, so the code below is
      // skipped.
      return;
    case StateBlending:
      capability = GL_BLEND;
      // Remembers whether GL_BLEND is on, so that a draw which turns it off for itself turns it on
      // again only where it was on.
      Blending = on;
      break;
    case StateAlphaTest:
      capability = GL_ALPHA_TEST;
      break;
    default:
      return;
  }
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

void RendererOpenGL::SetScissor(const Rect& rect) {
  // OpenGL counts rows from the bottom of the window, so the box needs the window's height.
  ScissorBox box = ScissorBox::FromScreenRect(rect, GetHeight());
  Logical.ScissorOn = true;
  Logical.Scissor = box;
  if (Holding) {
    Held.HoldScissor(rect);
    return;
  }
  ApplyScissor(true, box);
}

void RendererOpenGL::DisableScissor() {
  // A box no longer in use must not tell apart draws that give the same pixels.
  Logical.ScissorOn = false;
  Logical.Scissor = {};
  if (Holding) {
    Held.HoldDisableScissor();
    return;
  }
  ApplyScissor(false, {});
}

// While a changed box is replayed, that box limits everything: a scissor is cut down to the part
// both share, and no scissor at all still means the box. Otherwise a draw could spill over pixels
// the replay is meant to leave alone.
void RendererOpenGL::ApplyScissor(bool on, const ScissorBox& box) {
  ScissorBox applied = box;
  if (DrawingWithin) {
    applied = on ? SharedBox(box, *DrawingWithin) : *DrawingWithin;
    on = true;
  }
  if (!on) {
    // Quads gathered under a scissor must be drawn while it still clips them.
    if (ScissorOn) Flush();
    glDisable(GL_SCISSOR_TEST);
    ScissorOn = false;
    return;
  }
  // The same box again leaves the gathered quads as they would be drawn.
  if (!ScissorOn || !(applied == Scissor)) Flush();
  glEnable(GL_SCISSOR_TEST);
  glScissor(applied.X, applied.Y, applied.Width, applied.Height);
  ScissorOn = true;
  Scissor = applied;
}

void RendererOpenGL::SetViewport() {
  Logical.ViewportWidth = GetWidth();
  Logical.ViewportHeight = GetHeight();
  if (Holding) {
    Held.HoldViewport();
    return;
  }
  Flush();
  glViewport(0, 0, GetWidth(), GetHeight());
}

// OpenGL keeps these addresses and copies nothing yet, so the vertices must stay in place until
// the draw that follows.
void RendererOpenGL::PointArraysAt(const Vertex* vertices) {
  glVertexPointer(3, GL_FLOAT, VertexStride, &vertices->x);
  glColorPointer(4, GL_UNSIGNED_BYTE, VertexStride, vertices->color);
  glTexCoordPointer(2, GL_FLOAT, VertexStride, &vertices->u);
  glEnableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
}

bool RendererOpenGL::DrawsUnblended(const Vertex* vertices, int vertexCount) const {
  return Blending && DrawsOpaque(Blend, OpaqueTextures.count(BoundName) > 0, vertices, vertexCount);
}

// Where each texel falls on exactly one pixel, nearest sampling gives what linear would. Only a
// single quad whose texture has a known size can be tested for it.
bool RendererOpenGL::DrawsUnfiltered(const Vertex* vertices, int vertexCount) const {
  if (vertexCount != QuadBatch::CornerCount || BoundName == 0) return false;
  auto layout = TextureLayouts.find(BoundName);
  return layout != TextureLayouts.end() &&
         ShowsTexelForTexel(vertices, Logical, layout->second.Width, layout->second.Height);
}

void RendererOpenGL::SetBoundFiltered(bool filtered) {
  auto layout = TextureLayouts.find(BoundName);
  bool mipmapped = layout != TextureLayouts.end() && layout->second.Mipmapped;
  // A mipmap filter on a texture without the smaller levels would leave it incomplete, and OpenGL
  // would draw as if it had no texture.
  GLint minifying = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? minifying : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
}

void RendererOpenGL::DrawArrays(unsigned primitive, const Vertex* vertices, int vertexCount) {
  // Quads gathered earlier must be drawn first, or they would come out on top of this draw.
  Flush();
  DrawArrays(primitive, vertices, vertexCount, DrawsUnblended(vertices, vertexCount), false);
}

void RendererOpenGL::DrawArrays(unsigned primitive, const Vertex* vertices, int vertexCount, bool unblended,
                                bool unfiltered) {
  PointArraysAt(vertices);
  if (unblended) glDisable(GL_BLEND);
  if (unfiltered) SetBoundFiltered(false);
  glDrawArrays(primitive, 0, vertexCount);
  // Filtering is stored in the texture, so it is put back at once or later draws with this texture
  // would stay unfiltered.
  if (unfiltered) SetBoundFiltered(true);
  if (unblended) glEnable(GL_BLEND);
}

void RendererOpenGL::Flush() {
  if (Pending.Empty()) return;
  // Calls the overload that does not flush. The shorter one would call Flush again with Pending
  // still full, without end.
  DrawArrays(GL_TRIANGLE_STRIP, Pending.Vertices(), Pending.VertexCount(), PendingUnblended, PendingUnfiltered);
  Pending.Clear();
}

void RendererOpenGL::DrawTriangleStrip(const Vertex* vertices, int vertexCount) {
  if (Holding) {
    Held.HoldTriangleStrip(vertices, vertexCount, Logical);
    return;
  }
  // Only single quads are gathered; a strip of another length goes out at once, after the quads
  // waiting before it.
  if (vertexCount != QuadBatch::CornerCount) {
    DrawArrays(GL_TRIANGLE_STRIP, vertices, vertexCount);
    return;
  }
  // Opaque and blended quads, and filtered and unfiltered ones, differ in a state the batch draws with.
  bool unblended = DrawsUnblended(vertices, vertexCount);
  bool unfiltered = DrawsUnfiltered(vertices, vertexCount);
  if (unblended != PendingUnblended || unfiltered != PendingUnfiltered) Flush();
  PendingUnblended = unblended;
  PendingUnfiltered = unfiltered;
  Pending.Add(vertices);
}

void RendererOpenGL::DrawIndexedTriangles(const Vertex* vertices, const std::uint16_t* indices, int triangleCount) {
  if (Holding) {
    Held.HoldIndexedTriangles(vertices, indices, triangleCount, Logical);
    return;
  }
  Flush();
  PointArraysAt(vertices);
  // Three indices make a triangle, so 2 triangles read 6 of them.
  glDrawElements(GL_TRIANGLES, 3 * triangleCount, GL_UNSIGNED_SHORT, indices);
}

void RendererOpenGL::DrawTriangles(const Vertex* vertices, int vertexCount) {
  if (Holding) {
    Held.HoldTriangles(vertices, vertexCount, Logical);
    return;
  }
  DrawArrays(GL_TRIANGLES, vertices, vertexCount);
}

// Reads whichever framebuffer is bound for reading, so the caller chooses between window and kept
// picture beforehand.
std::vector<std::uint8_t> RendererOpenGL::ReadRowsTopFirst(int width, int height) {
  std::size_t rowBytes = static_cast<std::size_t>(width) * RgbaBytes;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The frame buffer's first row is the bottom one; images start at the top.
  for (int i = 0; i < height / 2; ++i) {
    // With 5 rows, i takes 0 and 1: rows 0 and 4 change places, then 1 and 3, and row 2 stays.
    std::uint8_t* upper = pixels.data() + rowBytes * static_cast<std::size_t>(i);
    std::uint8_t* lower = pixels.data() + rowBytes * static_cast<std::size_t>(height - 1 - i);
    std::swap_ranges(upper, upper + rowBytes, lower);
  }
  return pixels;
}

void RendererOpenGL::CopyFramebufferToTexture(int width, int height) {
  // Held draws must be on the window before its pixels are copied.
  StopHolding();
  Flush();
  TexturesChanged();
  if (width <= 0 || height <= 0) return;
  std::vector<std::uint8_t> pixels = ReadRowsTopFirst(width, height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SetBoundOpaque(IsOpaqueImage(pixels.data(), PixelRgba, width, height));
  if (BoundName != 0) {
    // Mipmapped keeps its value, because the texture's own setting for building mipmaps is not
    // changed here.
    TextureLayout& layout = TextureLayouts[BoundName];
    layout.Width = width;
    layout.Height = height;
  }
}

void RendererOpenGL::ReadFrame(std::vector<std::uint8_t>& rgba) {
  StopHolding();
  Flush();
  int width = GetWidth();
  int height = GetHeight();
  rgba.clear();
  // Between frames the frame last drawn into the kept picture is there, whatever the window holds.
  bool fromKept = KeptHoldsLast;
  if (fromKept) Kept->ReadFrom();
  if (width > 0 && height > 0) rgba = ReadRowsTopFirst(width, height);
  if (!fromKept) return;
  // Binds the window again for reading as well as drawing, before either return below.
  Kept->DrawIntoWindow();
  if (Kept->ReadsAsTheWindow()) return;
  // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on. Setting it to 255 gives what a
  // window without alpha reads back.
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += RgbaBytes) rgba[alpha] = OpaqueAlpha;
}
