/*
 * Looks at and acts on an SDL window directly through Xlib. The constructor takes the display and
 * window id from SDL, and the reading methods use that shared connection, giving zeros or no
 * pixels when there is none. The acting methods each open a short-lived connection instead, and
 * closing it syncs, so the server has handled the request by the time they return.
 */
#include "tests/engine/graphics/gl/XWindowView.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "tests/support/XWindowManager.h"

namespace {

// Counts the zero bits below a mask's lowest set bit: 0xFF00 gives 8. A zero mask gives 0 instead
// of looping for ever.
int ShiftOf(unsigned long mask) {
  int shift = 0;
  for (; mask != 0 && (mask & 1) == 0; mask >>= 1) ++shift;
  return shift;
}

}  // namespace

XWindowView::XWindowView(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to know its layout, so it must be filled in before the
  // query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XDisplay = info.info.x11.display;
  XWindow = info.info.x11.window;
}

void XWindowView::Size(int& width, int& height) const {
  // Zeros stay in place on failure, and Pixels relies on them to return early.
  width = height = 0;
  XWindowAttributes attributes;
  if (!IsX11() || !XGetWindowAttributes(static_cast<Display*>(XDisplay), XWindow, &attributes)) return;
  width = attributes.width;
  height = attributes.height;
}

void XWindowView::Position(int& x, int& y) const {
  x = y = 0;
  if (!IsX11()) return;
  auto* display = static_cast<Display*>(XDisplay);
  ::Window child = 0;
  // Translating the window's own origin to root coordinates holds even when a window manager has
  // put the window inside a frame, where its attributes would be relative to that frame.
  XTranslateCoordinates(display, XWindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
}

std::vector<std::uint8_t> XWindowView::Pixels(int& width, int& height) const {
  std::vector<std::uint8_t> rgb;
  Size(width, height);
  if (width <= 0 || height <= 0) return rgb;
  XImage* image = XGetImage(static_cast<Display*>(XDisplay), XWindow, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return rgb;
  const unsigned long masks[] = {image->red_mask, image->green_mask, image->blue_mask};
  rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned long pixel = XGetPixel(image, x, y);
      // With mask 0xFF00, pixel 0x123456 gives 0x3400, shifted by 8 to 0x34. The order of the
      // masks makes the bytes red, green, blue.
      for (unsigned long mask : masks) rgb.push_back(static_cast<std::uint8_t>((pixel & mask) >> ShiftOf(mask)));
    }
  }
  XDestroyImage(image);
  return rgb;
}

void XWindowView::MoveResizeFromOutside(int x, int y, int width, int height) const {
  Display* outside = XOpenDisplay(nullptr);
  if (!outside) return;
  XMoveResizeWindow(outside, XWindow, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XCloseDisplay(outside);
}

void XWindowView::MovePointerTo(int x, int y) const {
  Display* outside = XOpenDisplay(nullptr);
  if (!outside) return;
  // With no source window the pointer moves wherever it was, and x and y count from the window's
  // origin.
  XWarpPointer(outside, None, XWindow, 0, 0, 0, 0, x, y);
  XCloseDisplay(outside);
}

void XWindowView::MovePointerToScreen(int x, int y) const {
  Display* outside = XOpenDisplay(nullptr);
  if (!outside) return;
  XWarpPointer(outside, None, DefaultRootWindow(outside), 0, 0, 0, 0, x, y);
  XCloseDisplay(outside);
}

void XWindowView::PointerOnScreen(int& x, int& y) const {
  x = y = 0;
  if (!IsX11()) return;
  auto* display = static_cast<Display*>(XDisplay);
  ::Window root = 0;
  ::Window child = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int buttons = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &buttons);
}

void XWindowView::ClickFromOutside() const {
  Display* outside = XOpenDisplay(nullptr);
  if (!outside) return;
  XEvent event{};
  XButtonEvent& button = event.xbutton;
  unsigned int buttons = 0;
  // The server's answer goes straight into the event's coordinate fields.
  XQueryPointer(outside, XWindow, &button.root, &button.subwindow, &button.x_root, &button.y_root, &button.x,
                &button.y, &buttons);
  button.window = XWindow;
  button.subwindow = None;
  button.time = CurrentTime;
  button.button = Button1;
  button.same_screen = True;
  for (int type : {ButtonPress, ButtonRelease}) {
    button.type = type;
    // X reports the buttons as they were just before the event, so only the release has button 1
    // down.
    button.state = type == ButtonRelease ? Button1Mask : 0;
    // An empty event mask sends the event to the client that created the window, whatever events
    // it selected.
    XSendEvent(outside, XWindow, False, NoEventMask, &event);
  }
  XCloseDisplay(outside);
}

bool XWindowView::WindowManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  bool runs = XWindowManagerRuns(display);
  XCloseDisplay(display);
  return runs;
}

void XWindowView::GiveFocusFromOutside() const {
  Display* outside = XOpenDisplay(nullptr);
  if (!outside) return;
  // The window must be viewable, or the server answers with a BadMatch error.
  XSetInputFocus(outside, XWindow, RevertToParent, CurrentTime);
  XCloseDisplay(outside);
}

void XWindowView::TakeFocusAwayFromOutside() const {
  Display* outside = XOpenDisplay(nullptr);
  if (!outside) return;
  XSetInputFocus(outside, DefaultRootWindow(outside), RevertToParent, CurrentTime);
  XCloseDisplay(outside);
}
