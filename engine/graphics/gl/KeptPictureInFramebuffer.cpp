/*
 * Keeps a frame in an offscreen colour buffer and blits it onto the window. LookUp has to succeed
 * first, because the other methods draw through the function pointers it fills; until then Fit
 * returns false and Release, finding both names 0, calls nothing. Fit makes the buffer again only
 * where the size differs, and framebuffer 0 stands for the window throughout.
 */
#include "engine/graphics/gl/KeptPictureInFramebuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace {

template <typename Function>
bool Find(const KeptPictureInFramebuffer::EntryPointLookUp& lookUp, const char* name, Function& function) {
  function = reinterpret_cast<Function>(lookUp(name));
  return function != nullptr;
}

}  // namespace

bool KeptPictureInFramebuffer::LookUp(const EntryPointLookUp& lookUp) {
  // The chain stops at the first name not found and leaves the later pointers unset, so Fit checks
  // Found before it uses one.
  Found = Find(lookUp, "glGenFramebuffersEXT", GenFramebuffers) &&
          Find(lookUp, "glDeleteFramebuffersEXT", DeleteFramebuffers) &&
          Find(lookUp, "glBindFramebufferEXT", BindFramebuffer) &&
          Find(lookUp, "glGenRenderbuffersEXT", GenRenderbuffers) &&
          Find(lookUp, "glDeleteRenderbuffersEXT", DeleteRenderbuffers) &&
          Find(lookUp, "glBindRenderbufferEXT", BindRenderbuffer) &&
          Find(lookUp, "glRenderbufferStorageEXT", RenderbufferStorage) &&
          Find(lookUp, "glFramebufferRenderbufferEXT", FramebufferRenderbuffer) &&
          Find(lookUp, "glCheckFramebufferStatusEXT", CheckFramebufferStatus) &&
          Find(lookUp, "glBlitFramebufferEXT", BlitFramebuffer);
  return Found;
}

bool KeptPictureInFramebuffer::Fit(int width, int height) {
  // Cleared first, so that a fit at an unchanged size does not still report the picture as new.
  Anew = false;
  if (!Found || width <= 0 || height <= 0) return false;
  if (Framebuffer != 0 && width == Width && height == Height) return true;
  Release();
  GLint windowAlphaBits = 0;
  // Asked before the new framebuffer is bound, because the answer is that of the framebuffer bound
  // at the time.
  glGetIntegerv(GL_ALPHA_BITS, &windowAlphaBits);
  WindowHasAlpha = windowAlphaBits > 0;
  GenFramebuffers(1, &Framebuffer);
  GenRenderbuffers(1, &Colour);
  BindRenderbuffer(GL_RENDERBUFFER_EXT, Colour);
  // Eight bits a channel, as the window has. Mesa's window is sRGB-encoded, which no format of a
  // renderbuffer matches, so its copy onto the window is drawn, not copied plainly, whatever this is.
  RenderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA, width, height);
  BindRenderbuffer(GL_RENDERBUFFER_EXT, 0);
  BindFramebuffer(GL_FRAMEBUFFER_EXT, Framebuffer);
  FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT, Colour);
  bool complete = CheckFramebufferStatus(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
  BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
  if (!complete) {
    // Leaves Framebuffer at 0, so the next Fit tries again even at the same size.
    Release();
    return false;
  }
  Width = width;
  Height = height;
  Anew = true;
  return true;
}

void KeptPictureInFramebuffer::Release() {
  if (Framebuffer != 0) DeleteFramebuffers(1, &Framebuffer);
  if (Colour != 0) DeleteRenderbuffers(1, &Colour);
  Framebuffer = 0;
  Colour = 0;
  Width = 0;
  Height = 0;
}

void KeptPictureInFramebuffer::DrawInto() { BindFramebuffer(GL_FRAMEBUFFER_EXT, Framebuffer); }

void KeptPictureInFramebuffer::DrawIntoWindow() { BindFramebuffer(GL_FRAMEBUFFER_EXT, 0); }

void KeptPictureInFramebuffer::ReadFrom() {
  BindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, 0);
  BindFramebuffer(GL_READ_FRAMEBUFFER_EXT, Framebuffer);
}

void KeptPictureInFramebuffer::CopyToWindow() {
  BindFramebuffer(GL_READ_FRAMEBUFFER_EXT, Framebuffer);
  BindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, 0);
  BlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Sets reading back to the window too, not just drawing.
  BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
}
