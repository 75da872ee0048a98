#pragma once

#include <X11/Xlib.h>

#include <string>

// Whether a window manager has taken the display's default screen: every one holds that screen's
// selection while it runs.
inline bool XWindowManagerRuns(Display* display) {
  std::string name = "WM_S" + std::to_string(DefaultScreen(display));
  return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}
