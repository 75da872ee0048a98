#pragma once

// One input or window message, in client pixels (origin top left, y downwards).
struct WindowEvent {
  enum class Kind {
    Activate,
    Deactivate,
    Close,        // the user asked to close the window
    Quit,         // the quit message posted by Platform::PostQuit; ends the loop
    MouseMove,
    LeftDown,
    LeftUp,
    RightDown,
    Wheel,        // WheelDelta: 120 per notch, positive away from the user
    Character,    // Character: one typed character
    SizeChanged,  // the window's drawable area changed size; the platform has the new size
    Exposed,      // the window's picture must be shown again (it was uncovered)
  };

  Kind Type = Kind::MouseMove;
  float X = 0;
  float Y = 0;
  int WheelDelta = 0;
  char32_t Character = 0;
};
