#include "engine/platform/sdl/X11Window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<::Window, unsigned long>, "an X window id is kept as an unsigned long");

namespace {

// The most values read of a property: the atoms a window manager says it supports are a few dozen.
constexpr long MostPropertyValues = 1024;

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// While one lives, an X error of this program's requests is ignored instead of ending the process:
// a window named by another program's property may be gone by the time it is asked about.
class IgnoredErrors {
 public:
  explicit IgnoredErrors(Display* display) : XDisplay(display) {
    XSync(XDisplay, False);
    Previous = XSetErrorHandler(IgnoreError);
  }
  ~IgnoredErrors() {
    XSync(XDisplay, False);
    XSetErrorHandler(Previous);
  }
  IgnoredErrors(const IgnoredErrors&) = delete;
  IgnoredErrors& operator=(const IgnoredErrors&) = delete;

 private:
  Display* XDisplay;
  int (*Previous)(Display*, XErrorEvent*) = nullptr;
};

// The 32-bit values of a window's property of that type; empty when it has none.
std::vector<unsigned long> PropertyValues(Display* display, ::Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, property, 0, MostPropertyValues, False, type, &actualType, &format, &count,
                         &after, &data) == Success &&
      data && actualType == type && format == 32) {
    // Xlib hands 32-bit values over as longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

}  // namespace

bool X11Window::Follow(SDL_Window* window) {
  Forget();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  XDisplay = info.info.x11.display;
  XWindow = info.info.x11.window;
  return true;
}

void X11Window::Forget() {
  XDisplay = nullptr;
  XWindow = 0;
}

bool X11Window::Read(int& width, int& height) const {
  XWindowAttributes attributes;
  if (!Following() || !XGetWindowAttributes(static_cast<Display*>(XDisplay), XWindow, &attributes)) return false;
  width = attributes.width;
  height = attributes.height;
  return true;
}

bool X11Window::ConfiguredSize(const SDL_SysWMmsg& message, int& width, int& height) const {
  if (!Following() || message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message.msg.x11.event;
  if (event.type != ConfigureNotify || event.xconfigure.window != XWindow) return false;
  width = event.xconfigure.width;
  height = event.xconfigure.height;
  return true;
}

// A window manager that follows the desktop conventions names a window of its own on the root
// window, names it again on that window (one left behind by a manager gone names nothing), and
// lists on the root window the window states it carries out.
bool X11Window::FullScreenIsCarriedOut() const {
  if (!Following()) return false;
  auto* display = static_cast<Display*>(XDisplay);
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (check == None || supported == None || fullScreen == None) return false;
  ::Window root = DefaultRootWindow(display);
  std::vector<unsigned long> manager = PropertyValues(display, root, check, XA_WINDOW);
  if (manager.size() != 1) return false;
  {
    IgnoredErrors ignored(display);
    if (PropertyValues(display, manager.front(), check, XA_WINDOW) != manager) return false;
  }
  std::vector<unsigned long> states = PropertyValues(display, root, supported, XA_ATOM);
  return std::find(states.begin(), states.end(), fullScreen) != states.end();
}

void X11Window::Cover(const SDL_Rect& area) const {
  if (!Following() || area.w <= 0 || area.h <= 0) return;
  auto* display = static_cast<Display*>(XDisplay);
  XMoveResizeWindow(display, XWindow, area.x, area.y, static_cast<unsigned>(area.w), static_cast<unsigned>(area.h));
  XRaiseWindow(display, XWindow);
  XSync(display, False);
}

bool X11Window::PointerPosition(int& x, int& y) const {
  PointerPlace place;
  if (!QueryPointer(place)) return false;
  x = place.WindowX;
  y = place.WindowY;
  return true;
}

bool X11Window::PointerOnScreen(int& x, int& y) const {
  PointerPlace place;
  if (!QueryPointer(place)) return false;
  x = place.ScreenX;
  y = place.ScreenY;
  return true;
}

bool X11Window::QueryPointer(PointerPlace& place) const {
  if (!Following()) return false;
  ::Window root = 0;
  ::Window child = 0;
  unsigned int buttons = 0;
  return XQueryPointer(static_cast<Display*>(XDisplay), XWindow, &root, &child, &place.ScreenX, &place.ScreenY,
                       &place.WindowX, &place.WindowY, &buttons);
}
