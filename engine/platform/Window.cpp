/*
 * Keeps the window's placement, client size and cursor in step with the Platform. Sizes are first
 * worked out from the screen; ReadClientSize then replaces them with the drawable area the window
 * really got, after creation and after each full-screen switch. Custom cursors are loaded on
 * demand and released on a size change or in the destructor.
 */
#include "engine/platform/Window.h"

#include "engine/platform/DebugLog.h"

namespace {
constexpr int SmallScreenWidth = 1280;
constexpr int SmallScreenHeight = 1024;
constexpr int SmallScreenClientWidth = 1024;
constexpr int SmallScreenClientHeight = 768;
constexpr float WindowedScreenShare = 0.8f;
}  // namespace

Window::Window(Platform& platform) : Host(platform) {
  ArrowCursor = Host.ArrowCursor();
  WindowedRect.Left = FirstPosition;
  WindowedRect.Top = FirstPosition;
  // Must come before creation, because the first placement takes its width and height from
  // WindowedRect.
  ComputeWindowedRect();

  // The first placement is at 10, 10; the centred rect is used only when leaving full screen.
  IntRect first{FirstPosition, FirstPosition, FirstPosition + WindowedRect.Width(),
                FirstPosition + WindowedRect.Height()};
  Handle = Host.CreateMainWindow(first);
  if (!Handle) DebugLog("Window: Window Creation Error!\n");
  ReadClientSize();
}

Window::~Window() {
  if (CustomCursorHandle != 0) Host.DestroyCursor(CustomCursorHandle);
  if (Handle) Host.DestroyMainWindow();
}

void Window::ComputeWindowedRect() {
  int screenWidth = 0;
  int screenHeight = 0;
  Host.ScreenSize(screenWidth, screenHeight);
  // A 1920 by 1080 screen takes the other branch and gives a 1536 by 864 client at 192, 108.
  if (screenWidth == SmallScreenWidth && screenHeight == SmallScreenHeight) {
    ClientWidth = SmallScreenClientWidth;
    ClientHeight = SmallScreenClientHeight;
  } else {
    ClientWidth = static_cast<int>(static_cast<float>(screenWidth) * WindowedScreenShare);
    ClientHeight = static_cast<int>(static_cast<float>(screenHeight) * WindowedScreenShare);
  }
  IntRect client;
  client.Left = (screenWidth - ClientWidth) / 2;
  client.Top = (screenHeight - ClientHeight) / 2;
  client.Right = client.Left + ClientWidth;
  client.Bottom = client.Top + ClientHeight;
  WindowedRect = Host.OuterRectForClient(client);
}

void Window::EnterFullscreenMode() {
  DisplayMode best;
  bool found = false;
  for (const DisplayMode& mode : Host.DisplayModes()) {
    // The comparisons are strict, so of two equal modes the earlier one stays.
    bool better = !found || mode.BitsPerPixel > best.BitsPerPixel ||
                  (mode.BitsPerPixel == best.BitsPerPixel &&
                   (mode.Width > best.Width || (mode.Width == best.Width && mode.Height > best.Height)));
    if (better) {
      best = mode;
      found = true;
    }
  }
  if (found) Host.EnterFullscreen(best);
  // Provisional size, read after the switch so that it is the new mode's; SetFullscreen corrects
  // it through ReadClientSize.
  Host.ScreenSize(ClientWidth, ClientHeight);
}

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == Fullscreen) return;
  Fullscreen = fullscreen;
  if (Fullscreen) {
    EnterFullscreenMode();
    Host.ShowMainWindow(WindowShow::Maximised);
  } else {
    Host.LeaveFullscreen();
    // Full screen must be left first, or the screen size read here could still be the full-screen
    // mode's.
    ComputeWindowedRect();
    Host.MoveMainWindow(WindowedRect);
    Host.ShowMainWindow(WindowShow::Restored);
  }
  ReadClientSize();
}

bool Window::ReadClientSize() {
  if (!Handle) return false;
  int width = 0;
  int height = 0;
  Host.DrawableSize(width, height);
  // An empty drawable area keeps the last known size.
  if (width <= 0 || height <= 0 || (width == ClientWidth && height == ClientHeight)) return false;
  ClientWidth = width;
  ClientHeight = height;
  return true;
}

void Window::SetCustomCursor(bool on) {
  if (!on) {
    Host.SetWindowCursor(ArrowCursor);
    return;
  }
  // A failed load leaves the handle 0, so the shown cursor stays and the next call tries again.
  if (CustomCursorHandle == 0) LoadCustomCursor();
  if (CustomCursorHandle != 0) Host.SetWindowCursor(CustomCursorHandle);
}

void Window::SetCursorSize(int size) {
  if (size == CursorSize) return;
  CursorSize = size;
  // The old cursor is destroyed first because loading overwrites the only copy of its handle.
  if (CustomCursorHandle != 0) {
    Host.DestroyCursor(CustomCursorHandle);
    CustomCursorHandle = 0;
  }
  // Loaded and shown whether or not the custom cursor is on; callers set the cursor right after.
  LoadCustomCursor();
  if (CustomCursorHandle != 0) Host.SetWindowCursor(CustomCursorHandle);
}

void Window::LoadCustomCursor() {
  CustomCursorHandle = Host.LoadCursorFile(CursorFilePath, CursorSize);
}

int Window::CursorSizeForTile(int tileSize) {
  // Halving as a float keeps odd tiles exact: 65 gives 32.5, which passes 32 and picks 48. The
  // loop relies on CursorSizes ascending.
  float half = static_cast<float>(tileSize) * 0.5f;
  for (int size : CursorSizes) {
    if (half <= static_cast<float>(size)) return size;
  }
  return LargestCursorSize;
}
