#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// The X window behind an SDL window as the X server holds it, read with Xlib apart from SDL and
// the platform: its real size and pixels, and a resize from a connection of its own, as a window
// manager makes one.
class XWindowView {
 public:
  explicit XWindowView(SDL_Window* window);

  // False where the SDL window is no X11 one; nothing else then means anything.
  bool IsX11() const { return XDisplay != nullptr; }
  void Size(int& width, int& height) const;
  // The window's top-left pixel on the screen.
  void Position(int& x, int& y) const;
  // Tightly packed RGB rows, top row first, of the whole window, which must lie on the screen.
  std::vector<std::uint8_t> Pixels(int& width, int& height) const;
  void MoveResizeFromOutside(int x, int y, int width, int height) const;
  // Moves the pointer to a pixel of the window, or of the screen, as a player's hand would.
  void MovePointerTo(int x, int y) const;
  void MovePointerToScreen(int x, int y) const;
  // Where the pointer is on the screen, as the server has it now.
  void PointerOnScreen(int& x, int& y) const;
  // A left click where the pointer is, sent to the window from a connection of its own with the
  // place the server gives the pointer in the window.
  void ClickFromOutside() const;
  // Whether a window manager has taken the display's first screen (holds its selection).
  static bool WindowManagerRuns();
  // Gives the window the keyboard focus, or takes it away to the screen, from a connection of its
  // own, as a window manager does.
  void GiveFocusFromOutside() const;
  void TakeFocusAwayFromOutside() const;

 private:
  // SDL's own connection: what it asked of the server is done before a read on it is answered.
  void* XDisplay = nullptr;
  unsigned long XWindow = 0;
};
