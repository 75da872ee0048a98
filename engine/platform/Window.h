#pragma once

#include "engine/platform/Platform.h"

// The single top-level window: its windowed placement, full-screen state and cursor. One lives for
// the whole run inside RunGame; MainWindow points to it meanwhile.
class Window {
 public:
  static constexpr const char* ClassName = "GlowstoneTrek";
  static constexpr const char* CursorFilePath = "data/cursor.cur";
  static constexpr int InitialCursorSize = 32;
  static constexpr int FirstPosition = 10;

  // Creates the window, not shown yet; failures are logged and the window stays without a handle.
  explicit Window(Platform& platform);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Chooses the windowed client size from the screen and centres the outer rect on it.
  void ComputeWindowedRect();
  // Switches the display to its best mode: the most bits per pixel, then the widest, then the tallest.
  void EnterFullscreenMode();
  void SetFullscreen(bool fullscreen);
  // Takes the client size from the drawable area the window really has: a window system may
  // refuse a switch or resize the window by itself. True when the size changed.
  bool ReadClientSize();
  void SetCustomCursor(bool on);
  void SetCursorSize(int size);

  // The cursor size for a tile size: the next of CursorSizes at or above half a tile, else
  // LargestCursorSize.
  static int CursorSizeForTile(int tileSize);
  static constexpr int CursorSizes[] = {32, 48, 64, 96};
  static constexpr int LargestCursorSize = 128;

  Platform& Host;
  bool Handle = false;
  bool Fullscreen = false;
  IntRect WindowedRect;
  // The size the game lays out and draws for: the window's drawable area.
  int ClientWidth = 0;
  int ClientHeight = 0;
  CursorHandle ArrowCursor = 0;
  CursorHandle CustomCursorHandle = 0;
  int CursorSize = InitialCursorSize;
  bool Active = true;
  // The quit message is on its way; the loop ends when it takes it.
  bool QuitPosted = false;

 private:
  void LoadCustomCursor();
};

// The window while RunGame runs; null before and after.
extern Window* MainWindow;
