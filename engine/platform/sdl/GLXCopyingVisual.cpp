#include "engine/platform/sdl/GLXCopyingVisual.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xlib.h>

namespace {

constexpr int ChannelBits = 8;

bool Attribute(Display* display, GLXFBConfig config, int attribute, int& value) {
  return glXGetFBConfigAttrib(display, config, attribute, &value) == Success;
}

bool HasAttribute(Display* display, GLXFBConfig config, int attribute, int wanted) {
  int value = 0;
  return Attribute(display, config, attribute, value) && value == wanted;
}

// glXChooseFBConfig takes the sizes as least sizes and prefers larger ones: the window must have
// exactly what SDL would give it, or its pixels would not be those of the window it replaces.
bool IsPlainWindowConfig(Display* display, GLXFBConfig config) {
  struct Exact {
    int Attribute;
    int Value;
  };
  static constexpr Exact Plain[] = {
      {GLX_RED_SIZE, ChannelBits}, {GLX_GREEN_SIZE, ChannelBits}, {GLX_BLUE_SIZE, ChannelBits},
      {GLX_ALPHA_SIZE, 0},         {GLX_DEPTH_SIZE, 0},           {GLX_STENCIL_SIZE, 0},
      {GLX_SAMPLES, 0},            {GLX_FRAMEBUFFER_SRGB_CAPABLE_ARB, 0},
  };
  for (const Exact& exact : Plain) {
    if (!HasAttribute(display, config, exact.Attribute, exact.Value)) return false;
  }
  return true;
}

bool HasSwapMethodExtension(Display* display) {
  const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
  return extensions && SDL_strstr(extensions, "GLX_OML_swap_method");
}

unsigned long CopyingVisualOn(Display* display) {
  if (!HasSwapMethodExtension(display)) return 0;
  const int wanted[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                        GLX_X_VISUAL_TYPE, GLX_TRUE_COLOR, GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, ChannelBits,
                        GLX_GREEN_SIZE, ChannelBits, GLX_BLUE_SIZE, ChannelBits, GLX_SWAP_METHOD_OML,
                        GLX_SWAP_COPY_OML, None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
  if (!configs) return 0;
  unsigned long visual = 0;
  for (int i = 0; i < count && visual == 0; ++i) {
    int id = 0;
    if (IsPlainWindowConfig(display, configs[i]) && Attribute(display, configs[i], GLX_VISUAL_ID, id)) {
      visual = static_cast<unsigned long>(id);
    }
  }
  XFree(configs);
  return visual;
}

// The display's configuration whose attribute has the value.
bool FindConfig(Display* display, int attribute, int value, GLXFBConfig& found) {
  int count = 0;
  GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
  if (!configs) return false;
  bool matched = false;
  for (int i = 0; i < count && !matched; ++i) {
    if (HasAttribute(display, configs[i], attribute, value)) {
      found = configs[i];
      matched = true;
    }
  }
  XFree(configs);
  return matched;
}

// The configuration the current context was made with, or that of its window's visual.
bool CurrentConfig(Display* display, GLXFBConfig& found) {
  // A context made from a visual, as SDL makes a legacy one, has no configuration of its own.
  int contextConfig = 0;
  glXQueryContext(display, glXGetCurrentContext(), GLX_FBCONFIG_ID, &contextConfig);
  if (contextConfig > 0) return FindConfig(display, GLX_FBCONFIG_ID, contextConfig, found);
  GLXDrawable drawable = glXGetCurrentDrawable();
  XWindowAttributes window;
  if (drawable == 0 || !XGetWindowAttributes(display, drawable, &window)) return false;
  auto visual = static_cast<int>(XVisualIDFromVisual(window.visual));
  return FindConfig(display, GLX_VISUAL_ID, visual, found);
}

}  // namespace

unsigned long FindGLXCopyingVisual() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  unsigned long visual = CopyingVisualOn(display);
  XCloseDisplay(display);
  return visual;
}

bool CurrentGLXContextSwapCopies() {
  Display* display = glXGetCurrentDisplay();
  if (!display || !glXGetCurrentContext() || !HasSwapMethodExtension(display)) return false;
  GLXFBConfig config = nullptr;
  return CurrentConfig(display, config) && HasAttribute(display, config, GLX_SWAP_METHOD_OML, GLX_SWAP_COPY_OML);
}
