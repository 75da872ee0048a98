#include "engine/platform/sdl/X11DisplayLoss.h"

#include <X11/Xlib.h>

namespace {

// Xlib keeps one handler for the whole process, and hands it nothing of ours.
X11DisplayLostHandler InstalledHandler = nullptr;

int CallInstalledHandler(Display* display) {
  InstalledHandler(DisplayString(display));
  return 0;
}

}  // namespace

void WhenX11DisplayIsLost(X11DisplayLostHandler handler) {
  InstalledHandler = handler;
  XSetIOErrorHandler(handler ? CallInstalledHandler : nullptr);
}
