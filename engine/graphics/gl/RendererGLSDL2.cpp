/*
 * Brings the context up and down and picks how frames are kept, leaving the drawing to the base
 * class. Init makes the context current before the first OpenGL call, and Shutdown lets go in the
 * reverse order. The size is asked of the window at each call, so nothing here has to follow a
 * resize.
 */
#include "engine/graphics/gl/RendererGLSDL2.h"

#include "engine/graphics/gl/KeptPictureInBackBuffer.h"
#include "engine/graphics/gl/KeptPictureInFramebuffer.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Window.h"

bool RendererGLSDL2::Init() {
  if (!MainWindow) return false;
  ContextHost = &MainWindow->Host;
  Context = ContextHost->CreateGLContext();
  if (!Context) {
    DebugLog("RendererGLSDL2: Can't Create A GL Rendering Context!\n");
    return false;
  }
  if (!ContextHost->MakeGLContextCurrent(Context)) {
    DebugLog("RendererGLSDL2: Can't Activate The GL Rendering Context!\n");
    // A renderer that did not start holds nothing: its owner need not shut it down.
    ContextHost->DeleteGLContext(Context);
    Context = nullptr;
    return false;
  }
  SwapIntervalInEffect = ChooseSwapInterval(*ContextHost, PaceToDisplay);
  InitGLState();
  // Comes before the choice of a kept picture, which depends on the extension list.
  ReadExtensions();
  Kept = ChooseKeptPicture();
  PrepareKeptPicture();
  return true;
}

std::unique_ptr<KeptPicture> RendererGLSDL2::ChooseKeptPicture() {
  // The window's back buffer costs no copy and no memory of its own.
  if (KeepFrameInBackBuffer && ContextHost->SwapKeepsBackBuffer()) return std::make_unique<KeptPictureInBackBuffer>();
  // With no kept picture, BeginFrame holds nothing and each frame is drawn straight onto the
  // window.
  if (!HasFramebufferObject || !HasExtension("GL_EXT_framebuffer_blit")) return nullptr;
  auto framebuffer = std::make_unique<KeptPictureInFramebuffer>();
  if (!framebuffer->LookUp([this](const char* name) { return ContextHost->GetGLProcAddress(name); })) return nullptr;
  return framebuffer;
}

void RendererGLSDL2::Shutdown() {
  if (MainWindow && MainWindow->Fullscreen) MainWindow->Host.LeaveFullscreen();
  if (!Context) return;
  // The picture's OpenGL names can be deleted only while this context is still current.
  ReleaseKeptPicture();
  if (!ContextHost->MakeGLContextCurrent(nullptr)) DebugLog("RendererGLSDL2: Release Of DC And RC Failed!\n");
  ContextHost->DeleteGLContext(Context);
  Context = nullptr;
}

int RendererGLSDL2::GetWidth() { return MainWindow ? MainWindow->ClientWidth : 0; }

int RendererGLSDL2::GetHeight() { return MainWindow ? MainWindow->ClientHeight : 0; }
