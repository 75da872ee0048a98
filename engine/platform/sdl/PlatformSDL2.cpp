#include "engine/platform/sdl/PlatformSDL2.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/CursorFile.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/LargeBlocks.h"
#include "engine/platform/sdl/GLXCopyingVisual.h"
#include "engine/platform/sdl/X11DisplayLoss.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr int PrimaryDisplay = 0;
constexpr int WheelNotch = 120;
// How soon a focus change SDL held back reaches a window that waits for events.
constexpr int WaitSliceMs = 100;
constexpr int DisplayLostExitCode = 1;

// The loss is met deep inside a call of Xlib's, from which the game cannot return to its own
// shutdown, and that shutdown would ask the gone display again. Xlib's own ending would exit
// through the static destructors with the sound still playing on its thread: none of them must run
// now. Nothing is saved either: every save stays whole, as the game last wrote it.
[[noreturn]] void EndOnLostDisplay(const char* displayName) {
  DebugLog("Window: the display %s is gone; the game ends\n", displayName);
  std::_Exit(DisplayLostExitCode);
}

void SetPixelFormatAttributes() {
  // No profile is asked for: SDL then makes its context from the window's own visual, which may be
  // one whose swaps copy, instead of from a configuration of its choosing. Such a context has the
  // fixed-function pipeline the renderer draws with.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  // Every quad lies at one depth and nothing tests it: a depth buffer would only be cleared and
  // carried along, which on a software rasterizer costs a screen of writes a frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// While one lives, the pointer keeps its place on the screen. A full-screen switch has SDL put the
// pointer at the place in the window of its last motion, in a window that has moved since or is
// about to move: the pointer would leave what the player just pressed.
class PointerKeptOnScreen {
 public:
  explicit PointerKeptOnScreen(const X11Window& window) : XServerWindow(window) {
    Known = XServerWindow.PointerOnScreen(X, Y);
  }
  ~PointerKeptOnScreen() {
    int x = 0;
    int y = 0;
    if (Known && XServerWindow.PointerOnScreen(x, y) && (x != X || y != Y)) SDL_WarpMouseGlobal(X, Y);
  }
  PointerKeptOnScreen(const PointerKeptOnScreen&) = delete;
  PointerKeptOnScreen& operator=(const PointerKeptOnScreen&) = delete;

 private:
  const X11Window& XServerWindow;
  bool Known = false;
  int X = 0;
  int Y = 0;
};

}  // namespace

PlatformSDL2::~PlatformSDL2() {
  for (auto& [handle, cursor] : Cursors) SDL_FreeCursor(cursor);
  DestroyMainWindow();
  if (Started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool PlatformSDL2::Init() {
  // The driver keeps every texture in this process's memory, so pictures come and go in large blocks.
  ReturnLargeBlocksToTheSystem();
  // The window's own activation rules minimise a full-screen window; SDL must not do it as well.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "GlowstoneTrek");
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
  }
  WhenX11DisplayIsLost(EndOnLostDisplay);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  Started = true;
  // Without a display SDL falls back to drivers that show nothing; a player would see no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !(asked && SDL_strcmp(asked, driver) == 0)) {
    SDL_SetError("no display is available");
    return false;
  }
  SDL_DisableScreenSaver();
  QuitEventType = SDL_RegisterEvents(1);
  return true;
}

void PlatformSDL2::ScreenSize(int& width, int& height) {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(PrimaryDisplay, &mode) != 0) {
    DebugLog("Window: can't read the display mode: %s\n", SDL_GetError());
    width = height = 0;
    return;
  }
  width = mode.w;
  height = mode.h;
}

std::vector<DisplayMode> PlatformSDL2::DisplayModes() {
  std::vector<DisplayMode> modes;
  int count = SDL_GetNumDisplayModes(PrimaryDisplay);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(PrimaryDisplay, i, &mode) != 0) break;
    modes.push_back({static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.w, mode.h});
  }
  return modes;
}

bool PlatformSDL2::AskForCopyingVisual() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "x11") != 0) return false;
  // SDL reads a hint's variable from the environment too.
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  if ((chosen && *chosen) || SDL_getenv("SDL_VIDEO_X11_VISUALID")) return false;
  unsigned long visual = FindGLXCopyingVisual();
  if (visual == 0) return false;
  char id[32];
  SDL_snprintf(id, sizeof id, "%lu", visual);
  return SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, id);
}

bool PlatformSDL2::CreateMainWindow(const IntRect& outerRect) {
  SetPixelFormatAttributes();
  bool asked = AskForCopyingVisual();
  // Before the window exists its borders are unknown, so the outer rect is taken as the client rect.
  SdlWindow = SDL_CreateWindow("", outerRect.Left, outerRect.Top, outerRect.Width(), outerRect.Height(),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (asked) SDL_ResetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  if (!SdlWindow) {
    DebugLog("Window: %s\n", SDL_GetError());
    return false;
  }
  // The window system's own messages carry the resizes SDL does not report.
  if (XServerWindow.Follow(SdlWindow)) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  PointerPlaceStale = true;
  return true;
}

void PlatformSDL2::DestroyMainWindow() {
  if (!SdlWindow) return;
  if (XServerWindow.Following()) SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  XServerWindow.Forget();
  SDL_DestroyWindow(SdlWindow);
  SdlWindow = nullptr;
}

void PlatformSDL2::ShowMainWindow(WindowShow how) {
  if (!SdlWindow) return;
  switch (how) {
    case WindowShow::Normal:
      SDL_ShowWindow(SdlWindow);
      break;
    case WindowShow::Minimised:
      SDL_MinimizeWindow(SdlWindow);
      break;
    case WindowShow::Maximised:
    case WindowShow::Restored:
      SDL_ShowWindow(SdlWindow);
      SDL_RestoreWindow(SdlWindow);
      SDL_RaiseWindow(SdlWindow);
      break;
  }
}

void PlatformSDL2::SetWindowTitle(const std::u16string& title) {
  if (SdlWindow) SDL_SetWindowTitle(SdlWindow, WideToUtf8(title).c_str());
}

PlatformSDL2::Borders PlatformSDL2::WindowBorders() {
  Borders borders;
  if (SdlWindow) SDL_GetWindowBordersSize(SdlWindow, &borders.Top, &borders.Left, &borders.Bottom, &borders.Right);
  return borders;
}

IntRect PlatformSDL2::OuterRectForClient(const IntRect& client) {
  Borders borders = WindowBorders();
  return {client.Left - borders.Left, client.Top - borders.Top, client.Right + borders.Right,
          client.Bottom + borders.Bottom};
}

void PlatformSDL2::EnterFullscreen(const DisplayMode& wanted) {
  if (!SdlWindow) return;
  PointerKeptOnScreen pointer(XServerWindow);
  int count = SDL_GetNumDisplayModes(PrimaryDisplay);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(PrimaryDisplay, i, &mode) != 0) break;
    if (static_cast<int>(SDL_BITSPERPIXEL(mode.format)) == wanted.BitsPerPixel && mode.w == wanted.Width &&
        mode.h == wanted.Height) {
      SDL_SetWindowDisplayMode(SdlWindow, &mode);
      break;
    }
  }
  if (SDL_SetWindowFullscreen(SdlWindow, SDL_WINDOW_FULLSCREEN) != 0) {
    DebugLog("Window: can't switch to full screen: %s\n", SDL_GetError());
    return;
  }
  CoverDisplayWhereNoOneElseWill();
  PointerPlaceStale = true;
}

// SDL only asks the window manager for full screen, and without one (as under Xvfb) nobody answers:
// the window would stay at its windowed size and place, the screen bare around it.
void PlatformSDL2::CoverDisplayWhereNoOneElseWill() {
  if (!XServerWindow.Following() || XServerWindow.FullScreenIsCarriedOut()) return;
  SDL_Rect bounds;
  int display = SDL_GetWindowDisplayIndex(SdlWindow);
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
    DebugLog("Window: can't read the display's bounds: %s\n", SDL_GetError());
    return;
  }
  XServerWindow.Cover(bounds);
}

void PlatformSDL2::LeaveFullscreen() {
  if (!SdlWindow) return;
  PointerKeptOnScreen pointer(XServerWindow);
  SDL_SetWindowFullscreen(SdlWindow, 0);
  PointerPlaceStale = true;
}

void PlatformSDL2::MoveMainWindow(const IntRect& outerRect) {
  if (!SdlWindow) return;
  PointerPlaceStale = true;
  Borders borders = WindowBorders();
  SDL_SetWindowSize(SdlWindow, outerRect.Width() - borders.Left - borders.Right,
                    outerRect.Height() - borders.Top - borders.Bottom);
  SDL_SetWindowPosition(SdlWindow, outerRect.Left + borders.Left, outerRect.Top + borders.Top);
}

void PlatformSDL2::DrawableSize(int& width, int& height) {
  width = height = 0;
  if (!SdlWindow) return;
  if (!XServerWindow.Read(width, height)) SDL_GL_GetDrawableSize(SdlWindow, &width, &height);
  ReadWidth = width;
  ReadHeight = height;
}

CursorHandle PlatformSDL2::ArrowCursor() {
  if (Arrow != 0) return Arrow;
  SDL_Cursor* cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (!cursor) return 0;
  Arrow = NextCursor++;
  Cursors[Arrow] = cursor;
  return Arrow;
}

CursorHandle PlatformSDL2::LoadCursorFile(const std::string& path, int size) {
  CursorImage image;
  if (!LoadCursorImage(path, size, image)) return 0;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels.data(), image.Width, image.Height, 32,
                                                            image.Width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return 0;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.HotspotX, image.HotspotY);
  SDL_FreeSurface(surface);
  if (!cursor) {
    DebugLog("Window: can't make a cursor of %s: %s\n", path.c_str(), SDL_GetError());
    return 0;
  }
  CursorHandle handle = NextCursor++;
  Cursors[handle] = cursor;
  return handle;
}

void PlatformSDL2::DestroyCursor(CursorHandle cursor) {
  auto found = Cursors.find(cursor);
  if (found == Cursors.end() || cursor == Arrow) return;
  if (SDL_GetCursor() == found->second && Arrow != 0) SDL_SetCursor(Cursors[Arrow]);
  SDL_FreeCursor(found->second);
  Cursors.erase(found);
}

void PlatformSDL2::SetWindowCursor(CursorHandle cursor) {
  auto found = Cursors.find(cursor);
  if (found != Cursors.end()) SDL_SetCursor(found->second);
}

bool PlatformSDL2::TranslateWindowChange(const SDL_WindowEvent& change, WindowEvent& event) {
  switch (change.event) {
    case SDL_WINDOWEVENT_CLOSE:
      event.Type = WindowEvent::Kind::Close;
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      event.Type = WindowEvent::Kind::Activate;
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      event.Type = WindowEvent::Kind::Deactivate;
      return true;
    // Every change of size, the game's own and the window manager's; a resize by the user is
    // followed by this one as well.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      event.Type = WindowEvent::Kind::SizeChanged;
      return true;
    case SDL_WINDOWEVENT_EXPOSED:
      event.Type = WindowEvent::Kind::Exposed;
      return true;
    case SDL_WINDOWEVENT_MOVED:
      PointerPlaceStale = true;
      return false;
    default:
      return false;
  }
}

// The left button's press and release, and the right button's press; no other button counts.
bool PlatformSDL2::TranslateButton(const SDL_MouseButtonEvent& button, WindowEvent& event) {
  bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_LEFT) {
    event.Type = down ? WindowEvent::Kind::LeftDown : WindowEvent::Kind::LeftUp;
  } else if (button.button == SDL_BUTTON_RIGHT && down) {
    event.Type = WindowEvent::Kind::RightDown;
  } else {
    return false;
  }
  int x = button.x;
  int y = button.y;
  // Only the X server is asked: SDL's offscreen and dummy drivers, asked for the pointer on the
  // screen, give its place in the window, and Wayland tells no client where the pointer is.
  if (PointerPlaceStale) XServerWindow.PointerPosition(x, y);
  event.X = static_cast<float>(x);
  event.Y = static_cast<float>(y);
  return true;
}

bool PlatformSDL2::TranslateWheel(const SDL_MouseWheelEvent& wheel, WindowEvent& event) {
  int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (notches == 0) return false;
  event.Type = WindowEvent::Kind::Wheel;
  event.WheelDelta = notches * WheelNotch;
  return true;
}

// A window manager that carries out a full-screen switch later resizes a window SDL already
// believes to have the mode's size, and SDL reports no change.
bool PlatformSDL2::TranslateWindowSystemMessage(const SDL_SysWMmsg& message, WindowEvent& event) {
  int width = 0;
  int height = 0;
  if (!XServerWindow.ConfiguredSize(message, width, height)) return false;
  if (width == ReadWidth && height == ReadHeight) return false;
  event.Type = WindowEvent::Kind::SizeChanged;
  return true;
}

void PlatformSDL2::QueueCharacters(const char* utf8) {
  // Only ASCII characters matter to the window; any other character counts as one that is not 'q'.
  for (const char* at = utf8; *at != '\0'; ++at) {
    auto byte = static_cast<unsigned char>(*at);
    bool continuation = (byte & 0xC0) == 0x80;
    if (continuation) continue;
    WindowEvent event;
    event.Type = WindowEvent::Kind::Character;
    event.Character = byte < 0x80 ? byte : U'\uFFFD';
    PendingCharacters.push_back(event);
  }
}

bool PlatformSDL2::Translate(const SDL_Event& sdlEvent, WindowEvent& event) {
  switch (sdlEvent.type) {
    case SDL_QUIT:
      event.Type = WindowEvent::Kind::Close;
      return true;
    case SDL_WINDOWEVENT:
      return TranslateWindowChange(sdlEvent.window, event);
    case SDL_MOUSEMOTION:
      PointerPlaceStale = false;
      event.Type = WindowEvent::Kind::MouseMove;
      event.X = static_cast<float>(sdlEvent.motion.x);
      event.Y = static_cast<float>(sdlEvent.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(sdlEvent.button, event);
    case SDL_MOUSEWHEEL:
      return TranslateWheel(sdlEvent.wheel, event);
    case SDL_SYSWMEVENT:
      return sdlEvent.syswm.msg && TranslateWindowSystemMessage(*sdlEvent.syswm.msg, event);
    case SDL_TEXTINPUT:
      QueueCharacters(sdlEvent.text.text);
      return false;
    default:
      if (sdlEvent.type == QuitEventType) {
        event.Type = WindowEvent::Kind::Quit;
        return true;
      }
      return false;
  }
}

bool PlatformSDL2::PollEvent(WindowEvent& event) {
  for (;;) {
    if (!PendingCharacters.empty()) {
      event = PendingCharacters.front();
      PendingCharacters.pop_front();
      return true;
    }
    SDL_Event sdlEvent;
    if (!SDL_PollEvent(&sdlEvent)) return false;
    event = WindowEvent();
    if (Translate(sdlEvent, event)) return true;
  }
}

// SDL holds back a focus change that comes soon after a change of display mode, as a full-screen
// window's return brings, and hands it over only when it next looks at the window system's events:
// a wait without end would leave the window inactive, and dark, until some other event came.
bool PlatformSDL2::WaitEvent(WindowEvent& event) {
  for (;;) {
    if (PollEvent(event)) return true;
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
      DebugLog("Window: waiting for events failed: SDL's events are not started\n");
      return false;
    }
    SDL_WaitEventTimeout(nullptr, WaitSliceMs);
  }
}

void PlatformSDL2::PostQuit() {
  SDL_Event quit{};
  quit.type = QuitEventType;
  SDL_PushEvent(&quit);
}

void PlatformSDL2::SwapBuffers() {
  if (SdlWindow) SDL_GL_SwapWindow(SdlWindow);
}

bool PlatformSDL2::SetSwapInterval(int interval) {
  if (SDL_GL_SetSwapInterval(interval) != 0) return false;
  SwapIntervalSet = interval;
  return true;
}

bool PlatformSDL2::SwapKeepsBackBuffer() { return SdlWindow && CurrentGLXContextSwapCopies(); }

int PlatformSDL2::DisplayRefreshRate() {
  SDL_DisplayMode mode;
  int display = SdlWindow ? SDL_GetWindowDisplayIndex(SdlWindow) : 0;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

std::int64_t PlatformSDL2::SteadyMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void PlatformSDL2::SleepMicroseconds(std::int64_t microseconds) {
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

void* PlatformSDL2::CreateGLContext() {
  if (!SdlWindow) return nullptr;
  SDL_GLContext context = SDL_GL_CreateContext(SdlWindow);
  if (!context) DebugLog("Window: %s\n", SDL_GetError());
  return context;
}

bool PlatformSDL2::MakeGLContextCurrent(void* context) {
  return SdlWindow && SDL_GL_MakeCurrent(SdlWindow, static_cast<SDL_GLContext>(context)) == 0;
}

void PlatformSDL2::DeleteGLContext(void* context) {
  if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

void* PlatformSDL2::GetGLProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

void PlatformSDL2::ShowMessageBox(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), SdlWindow);
}
