#pragma once

#include <functional>

#include "engine/graphics/gl/KeptPicture.h"

// The kept picture as a framebuffer object of its own, copied onto the window for every frame
// shown. It needs the framebuffer-object and framebuffer-blit extensions.
class KeptPictureInFramebuffer : public KeptPicture {
 public:
  using EntryPointLookUp = std::function<void*(const char*)>;

  // False, and the picture never to be made, where an entry point is missing.
  bool LookUp(const EntryPointLookUp& lookUp);

  bool Fit(int width, int height) override;
  bool CopiedToBeShown() const override { return true; }
  void Release() override;
  void DrawInto() override;
  void DrawIntoWindow() override;
  void ReadFrom() override;
  // Without alpha in the window, its pixels read back fully opaque, while the picture keeps what
  // the draws left in its alpha.
  bool ReadsAsTheWindow() const override { return WindowHasAlpha; }
  // The whole picture onto the window, pixel for pixel.
  void CopyToWindow() override;

 private:
  bool Found = false;
  bool WindowHasAlpha = false;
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
