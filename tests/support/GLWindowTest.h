#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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
    GL = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
    ASSERT_TRUE(Graphics.Init());
  }

  void TearDown() override {
    if (GL) GL->Shutdown();
    MainWindow = nullptr;
  }

  // SDL unloads Mesa's OpenGL driver when its video ends, and the driver leaves a few allocations
  // behind that the leak checker can then no longer place; the platform therefore stays for the
  // whole test run.
  static PlatformSDL2& SharedPlatform() {
    static PlatformSDL2* platform = new PlatformSDL2;
    return *platform;
  }

  PlatformSDL2& Platform = SharedPlatform();
  std::unique_ptr<Window> GameWindow;
  RendererGLSDL2* GL = nullptr;
};
