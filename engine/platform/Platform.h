#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/WindowEvent.h"

struct DisplayMode {
  int BitsPerPixel = 0;
  int Width = 0;
  int Height = 0;
};

// Left, top, right, bottom in screen pixels.
struct IntRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

enum class WindowShow { Normal, Minimised, Maximised, Restored };

// Cursor handles: 0 is no cursor.
using CursorHandle = int;

// The operating-system services of the one top-level window. Failures are logged by the
// implementation ("Window: ..."), and the caller carries on.
class Platform {
 public:
  virtual ~Platform() = default;

  // The primary display: its current size and every mode it offers.
  virtual void ScreenSize(int& width, int& height) = 0;
  virtual std::vector<DisplayMode> DisplayModes() = 0;

  // Creates the hidden window with an OpenGL-capable surface (double-buffered, 32-bit colour,
  // no depth buffer) at an outer rectangle. False when no window could be made.
  virtual bool CreateMainWindow(const IntRect& outerRect) = 0;
  virtual void DestroyMainWindow() = 0;
  virtual void ShowMainWindow(WindowShow how) = 0;
  virtual void SetWindowTitle(const std::u16string& title) = 0;
  // The outer rectangle of a windowed-mode window (caption, no sizing border) around a client rect.
  virtual IntRect OuterRectForClient(const IntRect& client) = 0;
  // Switches the display to the mode and covers it with the window, topmost.
  virtual void EnterFullscreen(const DisplayMode& mode) = 0;
  // Returns the display to its usual mode and the window to a captioned window.
  virtual void LeaveFullscreen() = 0;
  // Places the windowed-mode window at an outer rectangle.
  virtual void MoveMainWindow(const IntRect& outerRect) = 0;
  // The window's drawable area in pixels as the window system has it now, whatever was asked of
  // it; 0 by 0 without a window.
  virtual void DrawableSize(int& width, int& height) = 0;

  virtual CursorHandle ArrowCursor() = 0;
  // Loads a cursor file scaled to size by size pixels; 0 when the file is missing or unreadable.
  virtual CursorHandle LoadCursorFile(const std::string& path, int size) = 0;
  virtual void DestroyCursor(CursorHandle cursor) = 0;
  // The cursor shown over the window from now on, shown at once.
  virtual void SetWindowCursor(CursorHandle cursor) = 0;

  // Takes the next waiting event without blocking; false when none waits.
  virtual bool PollEvent(WindowEvent& event) = 0;
  // Waits for the next event; false when no event can come any more.
  virtual bool WaitEvent(WindowEvent& event) = 0;
  // Queues the quit event behind the waiting ones.
  virtual void PostQuit() = 0;

  virtual void SwapBuffers() = 0;
  // How many display refreshes the current OpenGL context's swaps wait for (-1 adaptive: one,
  // unless the frame is late). False when the driver does not offer that interval.
  virtual bool SetSwapInterval(int interval) = 0;
  // Whether a swap waits for the display: an interval other than 0 was set.
  virtual bool SwapWaitsForDisplay() = 0;
  // Whether a swap of the current OpenGL context leaves the back buffer holding what it showed,
  // so that the next frame may be drawn over it only where it changes.
  virtual bool SwapKeepsBackBuffer() = 0;
  // The refresh rate of the window's display in Hz; 0 when unknown.
  virtual int DisplayRefreshRate() = 0;

  // Microseconds on a clock that never goes back; only differences mean anything.
  virtual std::int64_t SteadyMicroseconds() = 0;
  // Lets the processor rest: the main loop between frames.
  virtual void SleepMicroseconds(std::int64_t microseconds) = 0;

  // The OpenGL context on the window, for the renderer; null on failure.
  virtual void* CreateGLContext() = 0;
  virtual bool MakeGLContextCurrent(void* context) = 0;
  virtual void DeleteGLContext(void* context) = 0;
  virtual void* GetGLProcAddress(const char* name) = 0;

  // A modal message box (UTF-8 texts).
  virtual void ShowMessageBox(const std::string& title, const std::string& text) = 0;
};
