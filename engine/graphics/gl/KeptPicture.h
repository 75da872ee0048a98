#pragma once

#include <functional>

// A picture the size of the window that frames are drawn into and then copied onto the window, so
// that it always holds the frame last shown: a frame that changes a little need be drawn only
// where it changed, and one that changes nothing need not be drawn or shown again. It needs the
// framebuffer-object and framebuffer-blit extensions and a current context.
class KeptPicture {
 public:
  using EntryPointLookUp = std::function<void*(const char*)>;

  // False, and never available, where an entry point is missing.
  bool LookUp(const EntryPointLookUp& lookUp);
  bool Available() const { return Found; }
  // Makes the picture at the size, or again at a new one; false where the driver cannot. A
  // picture made anew holds nothing yet.
  bool Fit(int width, int height);
  bool MadeAnew() const { return Anew; }
  // Without, the window's pixels read back fully opaque, while the picture keeps what the draws
  // left in its alpha.
  bool WindowHasAlpha() const { return HasAlpha; }
  // Frees the picture while its context is current.
  void Release();

  // Where the draws and reads that follow go.
  void DrawInto();
  void DrawIntoWindow();
  // Reads from the picture while drawing still goes to the window.
  void ReadFrom();
  // The whole picture onto the window, pixel for pixel; the scissor test must be off.
  void CopyToWindow();

 private:
  bool Found = false;
  bool Anew = false;
  bool HasAlpha = false;
  unsigned Framebuffer = 0;
  unsigned Colour = 0;
  int Width = 0;
  int Height = 0;

  // glGenFramebuffersEXT and the rest, as the driver gives them.
  void (*GenFramebuffers)(int, unsigned*) = nullptr;
  void (*DeleteFramebuffers)(int, const unsigned*) = nullptr;
  void (*BindFramebuffer)(unsigned, unsigned) = nullptr;
  void (*GenRenderbuffers)(int, unsigned*) = nullptr;
  void (*DeleteRenderbuffers)(int, const unsigned*) = nullptr;
  void (*BindRenderbuffer)(unsigned, unsigned) = nullptr;
  void (*RenderbufferStorage)(unsigned, unsigned, int, int) = nullptr;
  void (*FramebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned) = nullptr;
  unsigned (*CheckFramebufferStatus)(unsigned) = nullptr;
  void (*BlitFramebuffer)(int, int, int, int, int, int, int, int, unsigned, unsigned) = nullptr;
};
