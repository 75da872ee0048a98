#pragma once

#include <SDL.h>

// The X window behind an SDL window, as the X server has it. SDL takes a full-screen switch for
// done and believes the mode's size even where no window manager carried the switch out (Xvfb has
// none), and a window manager that carries it out later then resizes the window without SDL
// hearing of a change. Where no window manager will carry the switch out, the window is placed
// over the screen here, and SDL's idea of where the pointer is falls behind until it next moves.
class X11Window {
 public:
  // Follows the window when it is an X11 one; false, following none, otherwise.
  bool Follow(SDL_Window* window);
  void Forget();
  bool Following() const { return XDisplay != nullptr; }

  // The window's size now; false when following none or the server could not say.
  bool Read(int& width, int& height) const;
  // True for a ConfigureNotify of the followed window, with the size it gives the window.
  bool ConfiguredSize(const SDL_SysWMmsg& message, int& width, int& height) const;

  // Whether a window manager runs that says it carries out a window's request for full screen.
  bool FullScreenIsCarriedOut() const;
  // Puts the window over the area of the screen, above every other, as a window manager that
  // carries the full-screen switch out would; done by the time this returns.
  void Cover(const SDL_Rect& area) const;
  // Where the pointer is, less the window's place on the screen; false when following none.
  bool PointerPosition(int& x, int& y) const;
  // Where the pointer is on the screen; false when following none.
  bool PointerOnScreen(int& x, int& y) const;

 private:
  struct PointerPlace {
    int ScreenX = 0, ScreenY = 0, WindowX = 0, WindowY = 0;
  };
  // False when following none or when the pointer is on another screen of the display.
  bool QueryPointer(PointerPlace& place) const;

  // Xlib's own types stay out of this header: its Window would clash with the game's.
  void* XDisplay = nullptr;
  unsigned long XWindow = 0;
};
