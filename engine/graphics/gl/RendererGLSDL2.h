#pragma once

#include <array>

#include "engine/graphics/gl/RendererOpenGL.h"

class Platform;

// The OpenGL renderer bound to the main window's SDL2 OpenGL context, which the platform layer
// creates, makes current and deletes. Without a window Init fails and the size is 0 by 0.
// Shutdown releases the context; it must run while the platform is still alive.
class RendererGLSDL2 : public RendererOpenGL {
 public:
  static constexpr int FramebufferEntryPointCount = 12;

  RendererGLSDL2() = default;

  bool Init() override;
  void Shutdown() override;
  int GetWidth() override;
  int GetHeight() override;

  // The framebuffer-object entry points, looked up when the extension is there; null otherwise.
  std::array<void*, FramebufferEntryPointCount> FramebufferEntryPoints{};

 private:
  void LookUpFramebufferEntryPoints();

  // The platform that made the context, kept so the context can go even after the window.
  Platform* ContextHost = nullptr;
  void* Context = nullptr;
};
