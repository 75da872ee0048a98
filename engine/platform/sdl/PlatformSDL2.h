#pragma once

#include <SDL.h>

#include <deque>
#include <map>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/X11Window.h"

// The platform on SDL2: a real window with an OpenGL compatibility context, its input and cursors.
class PlatformSDL2 : public Platform {
 public:
  PlatformSDL2() = default;
  ~PlatformSDL2() override;

  // Starts SDL's video; false (with the reason in Error) when there is no display to open.
  bool Init();
  const char* Error() const { return SDL_GetError(); }

  void ScreenSize(int& width, int& height) override;
  std::vector<DisplayMode> DisplayModes() override;
  bool CreateMainWindow(const IntRect& outerRect) override;
  void DestroyMainWindow() override;
  void ShowMainWindow(WindowShow how) override;
  void SetWindowTitle(const std::u16string& title) override;
  IntRect OuterRectForClient(const IntRect& client) override;
  void EnterFullscreen(const DisplayMode& mode) override;
  void LeaveFullscreen() override;
  void MoveMainWindow(const IntRect& outerRect) override;
  void DrawableSize(int& width, int& height) override;

  CursorHandle ArrowCursor() override;
  CursorHandle LoadCursorFile(const std::string& path, int size) override;
  void DestroyCursor(CursorHandle cursor) override;
  void SetWindowCursor(CursorHandle cursor) override;

  bool PollEvent(WindowEvent& event) override;
  bool WaitEvent(WindowEvent& event) override;
  void PostQuit() override;
  void SwapBuffers() override;
  bool SetSwapInterval(int interval) override;
  bool SwapWaitsForDisplay() override { return SwapIntervalSet != 0; }
  bool SwapKeepsBackBuffer() override;
  int DisplayRefreshRate() override;
  std::int64_t SteadyMicroseconds() override;
  void SleepMicroseconds(std::int64_t microseconds) override;

  void* CreateGLContext() override;
  bool MakeGLContextCurrent(void* context) override;
  void DeleteGLContext(void* context) override;
  void* GetGLProcAddress(const char* name) override;

  void ShowMessageBox(const std::string& title, const std::string& text) override;

 private:
  struct Borders {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
  };
  Borders WindowBorders();
  // Each turns an SDL event into the window's event; false for one the window ignores.
  bool Translate(const SDL_Event& sdlEvent, WindowEvent& event);
  bool TranslateWindowChange(const SDL_WindowEvent& change, WindowEvent& event);
  bool TranslateButton(const SDL_MouseButtonEvent& button, WindowEvent& event);
  static bool TranslateWheel(const SDL_MouseWheelEvent& wheel, WindowEvent& event);
  bool TranslateWindowSystemMessage(const SDL_SysWMmsg& message, WindowEvent& event);
  void QueueCharacters(const char* utf8);
  // Where no window manager carries a full-screen switch out, the window is put over its display.
  void CoverDisplayWhereNoOneElseWill();

  // Asks SDL for a window whose swaps copy, where the display has such a one and the player chose
  // no visual; true when it asked.
  static bool AskForCopyingVisual();

  bool Started = false;
  SDL_Window* SdlWindow = nullptr;
  // Where the window is an X11 one, its size is the X server's, not the one SDL believes.
  X11Window XServerWindow;
  // SDL gives a button the place of the pointer's last motion, which a switch or a move of the
  // window leaves behind: from then until the pointer next moves, a button's place is asked of the
  // X server where the window is an X11 one.
  bool PointerPlaceStale = false;
  // The drawable size last read, which a resize the window system reports is measured against.
  int ReadWidth = 0;
  int ReadHeight = 0;
  // The interval last set; 0 until one is.
  int SwapIntervalSet = 0;
  Uint32 QuitEventType = 0;
  std::map<CursorHandle, SDL_Cursor*> Cursors;
  CursorHandle NextCursor = 1;
  CursorHandle Arrow = 0;
  std::deque<WindowEvent> PendingCharacters;
};
