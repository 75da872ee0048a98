/*
 * Tells the true size of the X window behind an SDL window, either by asking the X server or by
 * reading it out of a ConfigureNotify that SDL hands on. Follow must succeed first; until then
 * both readers return false and leave width and height as they were.
 */
#include "engine/platform/sdl/X11WindowSize.h"

#include <SDL_syswm.h>

#include <type_traits>

static_assert(std::is_same_v<::Window, unsigned long>, "an X window id is kept as an unsigned long");

bool X11WindowSize::Follow(SDL_Window* window) {
  Forget();
  SDL_SysWMinfo info;
  // SDL checks this version to know which layout of the struct it may fill, so it is set before
  // the call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  XDisplay = info.info.x11.display;
  XWindow = info.info.x11.window;
  return true;
}

void X11WindowSize::Forget() {
  XDisplay = nullptr;
  XWindow = 0;
}

bool X11WindowSize::Read(int& width, int& height) const {
  XWindowAttributes attributes;
  if (!Following() || !XGetWindowAttributes(static_cast<Display*>(XDisplay), XWindow, &attributes)) return false;
  width = attributes.width;
  height = attributes.height;
  return true;
}

bool X11WindowSize::ConfiguredSize(const SDL_SysWMmsg& message, int& width, int& height) const {
  if (!Following() || message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message.msg.x11.event;
  if (event.type != ConfigureNotify || event.xconfigure.window != XWindow) return false;
  width = event.xconfigure.width;
  height = event.xconfigure.height;
  return true;
}
