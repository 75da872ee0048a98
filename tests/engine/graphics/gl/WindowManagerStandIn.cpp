/*
 * Publishes on the root window, over an Xlib connection of its own, the properties by which
 * clients recognise a window manager that supports full screen. The constructor keeps the
 * connection and the check window for the destructor, which withdraws both properties before
 * destroying the window they name. If the display can't be opened, both do nothing.
 */
#include "tests/engine/graphics/gl/WindowManagerStandIn.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Atom AtomNamed(Display* display, const char* name) { return XInternAtom(display, name, False); }

void SetWindowProperty(Display* display, ::Window on, Atom property, ::Window value) {
  XChangeProperty(display, on, property, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
}

}  // namespace

WindowManagerStandIn::WindowManagerStandIn() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  XDisplay = display;
  ::Window root = DefaultRootWindow(display);
  CheckWindow = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
  Atom check = AtomNamed(display, "_NET_SUPPORTING_WM_CHECK");
  // By convention the check window names itself too, so a client can tell a live manager from a
  // stale root property.
  SetWindowProperty(display, CheckWindow, check, CheckWindow);
  SetWindowProperty(display, root, check, CheckWindow);
  Atom supported[] = {AtomNamed(display, "_NET_WM_STATE"), AtomNamed(display, "_NET_WM_STATE_FULLSCREEN")};
  XChangeProperty(display, root, AtomNamed(display, "_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(supported), 2);
  // Waits until the server has handled the requests, so other connections see them once
  // construction ends.
  XSync(display, False);
}

WindowManagerStandIn::~WindowManagerStandIn() {
  auto* display = static_cast<Display*>(XDisplay);
  if (!display) return;
  ::Window root = DefaultRootWindow(display);
  XDeleteProperty(display, root, AtomNamed(display, "_NET_SUPPORTING_WM_CHECK"));
  XDeleteProperty(display, root, AtomNamed(display, "_NET_SUPPORTED"));
  XDestroyWindow(display, CheckWindow);
  XCloseDisplay(display);
}
