#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"

// A real SDL2 window with the OpenGL renderer started in the drawing layer, for the tests that
// draw a frame and read it back. Without a display or a window system the test is skipped: a
// derived SetUp calls this one first and returns when IsSkipped() or HasFatalFailure().
class GLWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    if (!Platform.Init()) GTEST_SKIP() << "no window system: " << Platform.Error();
    GameWindow = std::make_unique<Window>(Platform);
    ASSERT_TRUE(GameWindow->Handle);
    MainWindow = GameWindow.get();
    Platform.ShowMainWindow(WindowShow::Normal);
    auto renderer = std::make_unique<RendererGLSDL2>();
    renderer->KeepFrameInBackBuffer = KeepFrameInBackBuffer;
    GL = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
    ASSERT_TRUE(Graphics.Init());
  }

  void TearDown() override {
    if (GL) GL->Shutdown();
    MainWindow = nullptr;
  }

  // Gives the window that client size and waits until the window system has it (a deadline long
  // enough for a loaded machine), then swaps twice, as Mesa sees a new size at a buffer swap. The
  // game's own client size and screen are the caller's to set.
  void ResizeClient(int width, int height) {
    Platform.MoveMainWindow(Platform.OuterRectForClient({0, 0, width, height}));
    auto deadline = std::chrono::steady_clock::now() + ResizeDeadline;
    int drawnWidth = 0;
    int drawnHeight = 0;
    WindowEvent event;
    for (;;) {
      while (Platform.PollEvent(event)) {
      }
      Platform.DrawableSize(drawnWidth, drawnHeight);
      if ((drawnWidth == width && drawnHeight == height) || std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(width, drawnWidth) << "the window system kept the window at " << drawnWidth << " x " << drawnHeight;
    ASSERT_EQ(height, drawnHeight);
    for (int swap = 0; swap < SwapsToSeeASize; ++swap) Platform.SwapBuffers();
  }

  // SDL unloads Mesa's OpenGL driver when its video ends, and the driver leaves a few allocations
  // behind that the leak checker can then no longer place; the platform therefore stays for the
  // whole test run.
  static PlatformSDL2& SharedPlatform() {
    static PlatformSDL2* platform = new PlatformSDL2;
    return *platform;
  }

  static constexpr auto ResizeDeadline = std::chrono::seconds(10);
  static constexpr int SwapsToSeeASize = 2;

  // Set by a derived SetUp before this one's: false tests the renderer's own kept picture.
  bool KeepFrameInBackBuffer = true;
  PlatformSDL2& Platform = SharedPlatform();
  std::unique_ptr<Window> GameWindow;
  RendererGLSDL2* GL = nullptr;
};
