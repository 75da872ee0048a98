/*
 * Sends window events to WindowProc and reads from a recording back end whether the shared sound
 * host paused its output. The first event comes before Init, when the host has no back end yet.
 */
#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "tests/support/RecordingGame.h"
#include "tests/support/WindowEvents.h"

TEST(WindowSound, DeactivationPausesAllOutputActivationResumesItClosingPausesIt) {
  HeadlessPlatform platform;
  Window window(platform);
  MainWindow = &window;
  RecordingGame game;
  WindowProc(EventOf(WindowEvent::Kind::Deactivate), game);  // before the sound starts: nothing to pause

  auto backEnd = std::make_unique<SoundHostImpl_Recording>();
  SoundHostImpl_Recording* recording = backEnd.get();
  SoundHostInstance.Init(std::move(backEnd));
  WindowProc(EventOf(WindowEvent::Kind::Deactivate), game);
  EXPECT_TRUE(recording->OutputPaused);
  WindowProc(EventOf(WindowEvent::Kind::Activate), game);
  EXPECT_FALSE(recording->OutputPaused);
  // The activation above resumed the output, so the pause seen next is Close's own doing.
  WindowProc(EventOf(WindowEvent::Kind::Close), game);
  EXPECT_TRUE(recording->OutputPaused);
  // Closing also posts a Quit; PollEvent must run first, as it fills posted.
  WindowEvent posted;
  EXPECT_TRUE(platform.PollEvent(posted) && posted.Type == WindowEvent::Kind::Quit);
}
