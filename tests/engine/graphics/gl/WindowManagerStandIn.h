#pragma once

// A connection of its own to the X display that says, as a window manager of the desktop
// conventions does, that it carries out a window's request for full screen, and then carries out
// nothing by itself: the test does what a window manager would, when it likes. What it said is
// taken back when it goes.
class WindowManagerStandIn {
 public:
  WindowManagerStandIn();
  ~WindowManagerStandIn();
  WindowManagerStandIn(const WindowManagerStandIn&) = delete;
  WindowManagerStandIn& operator=(const WindowManagerStandIn&) = delete;

  // False when the display could not be opened; it stands in for nothing then.
  bool Standing() const { return XDisplay != nullptr; }

 private:
  // Xlib's own types stay out of this header: its Window would clash with the game's.
  void* XDisplay = nullptr;
  unsigned long CheckWindow = 0;
};
