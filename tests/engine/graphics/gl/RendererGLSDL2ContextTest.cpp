/*
 * Checks that a renderer whose GL context is created but cannot be activated fails Init, logs the
 * reason and leaves no context alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

// Hands out contexts that can never be made current, and counts the ones still alive.
class UnusableContextPlatform : public HeadlessPlatform {
 public:
  void* CreateGLContext() override {
    // Only the address of Token matters: a non-null handle that DeleteGLContext can find again in
    // Live.
    Live.push_back(&Token);
    return &Token;
  }
  void DeleteGLContext(void* context) override { std::erase(Live, context); }

  std::vector<void*> Live;

 private:
  int Token = 0;
};

TEST(RendererGLSDL2Context, AContextThatCannotBeMadeCurrentIsDeletedAtOnce) {
  UnusableContextPlatform platform;
  Window window(platform);
  MainWindow = &window;
  RendererGLSDL2 renderer;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(renderer.Init());
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(platform.Live.empty()) << "the context was left behind";
  EXPECT_NE(log.find("RendererGLSDL2: Can't Activate The GL Rendering Context!"), std::string::npos) << log;
  renderer.Shutdown();
  EXPECT_TRUE(platform.Live.empty());
  // The window is a local, so the global pointer is cleared before it goes out of scope.
  MainWindow = nullptr;
}

}  // namespace
