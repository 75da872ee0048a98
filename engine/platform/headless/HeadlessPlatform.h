#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

// A platform with no window system: tests set the screen, script the events and read back what
// the program asked of the window. Cursor files are really read, so only readable files load.
class HeadlessPlatform : public Platform {
 public:
  // Frame borders added around a windowed client rect.
  static constexpr int CaptionHeight = 23;
  static constexpr int BorderWidth = 3;

  // Set-up by the test.
  int ScreenWidth = 1920;
  int ScreenHeight = 1080;
  std::vector<DisplayMode> Modes;
  bool FailWindowCreation = false;
  // False pretends a window manager that leaves the full-screen switch undone for now (one may
  // carry it out later, with a resize): the display mode is set, the window keeps its size and place.
  bool FullscreenTakes = true;
  // The swap intervals the pretended driver offers.
  std::vector<int> OfferedSwapIntervals = {0, 1};
  // The display's refresh rate, 0 unknown; the microseconds each swap takes on the clock.
  int RefreshRate = 0;
  std::int64_t SwapMicroseconds = 0;
  // A test whose script forgot to close the window still ends: after this many frames it is closed.
  int FrameLimit = 100000;
  // Delivers the event once afterFrames frames have been swapped since the previous scripted one.
  void Script(const WindowEvent& event, int afterFrames = 0);
  // The window system resizes the window's client area to width by height then, and says so.
  void ScriptResize(int width, int height, int afterFrames = 0);

  // What the program asked for.
  bool WindowExists = false;
  IntRect OuterRect;
  // The client area the window really has.
  int DrawnWidth = 0;
  int DrawnHeight = 0;
  std::vector<WindowShow> Shows;
  std::u16string Title;
  bool InFullscreen = false;
  DisplayMode FullscreenMode;
  struct CursorLoad {
    std::string Path;
    int Size = 0;
  };
  std::vector<CursorLoad> CursorLoads;
  CursorHandle ShownCursor = 0;
  int LiveCursors = 0;
  int SwapCount = 0;
  // Every interval asked for, offered or not, and the one in effect.
  std::vector<int> SwapIntervalRequests;
  int SwapIntervalInEffect = 0;
  int WaitCount = 0;
  // The pretended steady clock, moved on by swaps and sleeps, and every sleep asked for.
  std::int64_t ClockMicroseconds = 0;
  std::vector<std::int64_t> Sleeps;
  std::vector<std::string> MessageBoxes;

  void ScreenSize(int& width, int& height) override;
  std::vector<DisplayMode> DisplayModes() override { return Modes; }
  bool CreateMainWindow(const IntRect& outerRect) override;
  void DestroyMainWindow() override { WindowExists = false; }
  void ShowMainWindow(WindowShow how) override { Shows.push_back(how); }
  void SetWindowTitle(const std::u16string& title) override { Title = title; }
  IntRect OuterRectForClient(const IntRect& client) override;
  void EnterFullscreen(const DisplayMode& mode) override;
  void LeaveFullscreen() override { InFullscreen = false; }
  void MoveMainWindow(const IntRect& outerRect) override;
  void DrawableSize(int& width, int& height) override;

  CursorHandle ArrowCursor() override { return ArrowHandle; }
  CursorHandle LoadCursorFile(const std::string& path, int size) override;
  void DestroyCursor(CursorHandle cursor) override;
  void SetWindowCursor(CursorHandle cursor) override { ShownCursor = cursor; }

  bool PollEvent(WindowEvent& event) override;
  bool WaitEvent(WindowEvent& event) override;
  void PostQuit() override;
  void SwapBuffers() override;
  bool SetSwapInterval(int interval) override;
  bool SwapWaitsForDisplay() override { return SwapIntervalInEffect != 0; }
  bool SwapKeepsBackBuffer() override { return false; }
  int DisplayRefreshRate() override { return RefreshRate; }
  std::int64_t SteadyMicroseconds() override { return ClockMicroseconds; }
  void SleepMicroseconds(std::int64_t microseconds) override;

  void* CreateGLContext() override { return nullptr; }
  bool MakeGLContextCurrent(void*) override { return false; }
  void DeleteGLContext(void*) override {}
  void* GetGLProcAddress(const char*) override { return nullptr; }

  void ShowMessageBox(const std::string& title, const std::string& text) override;

 private:
  static constexpr CursorHandle ArrowHandle = 1;
  struct ScriptedEvent {
    WindowEvent Event;
    int AfterFrames = 0;
  };
  std::deque<ScriptedEvent> Scripted;
  std::deque<WindowEvent> Posted;
  int FramesSinceLastEvent = 0;
  CursorHandle NextCursor = ArrowHandle + 1;
};
