/*
 * Simulates the window, display and clock in plain fields, so time passes without real waiting.
 * SwapBuffers drives it: each swap advances the clock and a frame counter, which PollEvent
 * compares with the front scripted event to decide whether that event is due. Posted events, from
 * PostQuit or the frame limit, go ahead of the script.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/platform/CursorFile.h"

void HeadlessPlatform::Script(const WindowEvent& event, int afterFrames) {
  Scripted.push_back({event, afterFrames});
}

void HeadlessPlatform::ScriptResize(int width, int height, int afterFrames) {
  WindowEvent resize;
  // The new size travels in X and Y; PollEvent applies it on delivery, so the window keeps its old
  // size until then.
  resize.Type = WindowEvent::Kind::SizeChanged;
  resize.X = static_cast<float>(width);
  resize.Y = static_cast<float>(height);
  Script(resize, afterFrames);
}

void HeadlessPlatform::ScreenSize(int& width, int& height) {
  width = InFullscreen ? FullscreenMode.Width : ScreenWidth;
  height = InFullscreen ? FullscreenMode.Height : ScreenHeight;
}

bool HeadlessPlatform::CreateMainWindow(const IntRect& outerRect) {
  if (FailWindowCreation) return false;
  WindowExists = true;
  MoveMainWindow(outerRect);
  return true;
}

void HeadlessPlatform::MoveMainWindow(const IntRect& outerRect) {
  OuterRect = outerRect;
  // Inverse of OuterRectForClient: an outer 1542 by 890 gives back a client of 1536 by 864.
  DrawnWidth = outerRect.Width() - 2 * BorderWidth;
  DrawnHeight = outerRect.Height() - CaptionHeight - BorderWidth;
}

void HeadlessPlatform::DrawableSize(int& width, int& height) {
  width = WindowExists ? DrawnWidth : 0;
  height = WindowExists ? DrawnHeight : 0;
}

IntRect HeadlessPlatform::OuterRectForClient(const IntRect& client) {
  return {client.Left - BorderWidth, client.Top - CaptionHeight, client.Right + BorderWidth,
          client.Bottom + BorderWidth};
}

void HeadlessPlatform::EnterFullscreen(const DisplayMode& mode) {
  InFullscreen = true;
  FullscreenMode = mode;
  // The mode is already recorded here, so ScreenSize reports it even when the window itself does
  // not change.
  if (!FullscreenTakes) return;
  OuterRect = {0, 0, mode.Width, mode.Height};
  DrawnWidth = mode.Width;
  DrawnHeight = mode.Height;
}

CursorHandle HeadlessPlatform::LoadCursorFile(const std::string& path, int size) {
  // Recorded before the load, so failed attempts are listed too.
  CursorLoads.push_back({path, size});
  CursorImage image;
  if (!LoadCursorImage(path, size, image)) return 0;
  ++LiveCursors;
  return NextCursor++;
}

void HeadlessPlatform::DestroyCursor(CursorHandle cursor) {
  // Handles 0 and 1 stand for no cursor and the arrow, neither of which was counted as live.
  if (cursor > ArrowHandle) --LiveCursors;
}

bool HeadlessPlatform::PollEvent(WindowEvent& event) {
  if (!Posted.empty()) {
    event = Posted.front();
    Posted.pop_front();
    return true;
  }
  // Only the front event is examined, so a later one with a smaller frame count never overtakes
  // it.
  if (Scripted.empty() || FramesSinceLastEvent < Scripted.front().AfterFrames) return false;
  event = Scripted.front().Event;
  Scripted.pop_front();
  // The next event's delay counts from this delivery, not from the start of the run.
  FramesSinceLastEvent = 0;
  if (event.Type == WindowEvent::Kind::SizeChanged) {
    DrawnWidth = static_cast<int>(event.X);
    DrawnHeight = static_cast<int>(event.Y);
  }
  return true;
}

bool HeadlessPlatform::WaitEvent(WindowEvent& event) {
  ++WaitCount;
  if (PollEvent(event)) return true;
  // Waiting skips the frames a scripted event was meant to follow: none run while waiting.
  if (Scripted.empty()) return false;
  FramesSinceLastEvent = Scripted.front().AfterFrames;
  return PollEvent(event);
}

void HeadlessPlatform::PostQuit() {
  WindowEvent quit;
  quit.Type = WindowEvent::Kind::Quit;
  Posted.push_back(quit);
}

void HeadlessPlatform::SwapBuffers() {
  ClockMicroseconds += SwapMicroseconds;
  ++SwapCount;
  ++FramesSinceLastEvent;
  // Tested for equality so that the close is posted once, not again on each later swap.
  if (SwapCount == FrameLimit) {
    WindowEvent close;
    close.Type = WindowEvent::Kind::Close;
    Posted.push_back(close);
  }
}

bool HeadlessPlatform::SetSwapInterval(int interval) {
  SwapIntervalRequests.push_back(interval);
  // An interval not offered leaves the one in effect unchanged.
  if (std::find(OfferedSwapIntervals.begin(), OfferedSwapIntervals.end(), interval) == OfferedSwapIntervals.end()) {
    return false;
  }
  SwapIntervalInEffect = interval;
  return true;
}

void HeadlessPlatform::SleepMicroseconds(std::int64_t microseconds) {
  Sleeps.push_back(microseconds);
  ClockMicroseconds += microseconds;
}

void HeadlessPlatform::ShowMessageBox(const std::string& title, const std::string& text) {
  MessageBoxes.push_back(title + ": " + text);
}
