#pragma once

#include "engine/graphics/gl/RendererOpenGL.h"
#include "engine/platform/SwapInterval.h"

class Platform;

// The OpenGL renderer bound to the main window's SDL2 OpenGL context, which the platform layer
// creates, makes current and deletes. Without a window Init fails and the size is 0 by 0.
// Shutdown releases the context; it must run while the platform is still alive. Swaps wait for
// the display's refresh where the driver allows, so a still screen does not keep a core busy.
// Frames are kept in the window's back buffer where its swaps leave it as it was, else in a
// picture of their own where the driver has framebuffer objects.
class RendererGLSDL2 : public RendererOpenGL {
 public:
  RendererGLSDL2() = default;

  bool Init() override;
  void Shutdown() override;
  int GetWidth() override;
  int GetHeight() override;

  // Set false before Init to swap as fast as frames come (the benchmarks).
  bool PaceToDisplay = true;
  // Set false before Init to keep frames in a picture of their own even where the back buffer
  // would keep them (the tests of that picture).
  bool KeepFrameInBackBuffer = true;
  // What Init could set up.
  SwapInterval SwapIntervalInEffect = SwapInterval::Immediate;

 private:
  std::unique_ptr<KeptPicture> ChooseKeptPicture();

  // The platform that made the context, kept so the context can go even after the window.
  Platform* ContextHost = nullptr;
  void* Context = nullptr;
};
