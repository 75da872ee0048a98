#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "tests/support/RecordingGame.h"

namespace {

WindowEvent Event(WindowEvent::Kind kind) {
  WindowEvent event;
  event.Type = kind;
  return event;
}

}  // namespace

TEST(WindowSound, DeactivationPausesAllOutputActivationResumesItClosingPausesIt) {
  HeadlessPlatform platform;
  Window window(platform);
  MainWindow = &window;
  RecordingGame game;
  WindowProc(Event(WindowEvent::Kind::Deactivate), game);  // before the sound starts: nothing to pause

  auto backEnd = std::make_unique<SoundHostImpl_Recording>();
  SoundHostImpl_Recording* recording = backEnd.get();
  SoundHostInstance.Init(std::move(backEnd));
  WindowProc(Event(WindowEvent::Kind::Deactivate), game);
  EXPECT_TRUE(recording->OutputPaused);
  WindowProc(Event(WindowEvent::Kind::Activate), game);
  EXPECT_FALSE(recording->OutputPaused);
  WindowProc(Event(WindowEvent::Kind::Close), game);
  EXPECT_TRUE(recording->OutputPaused);
  WindowEvent posted;
  EXPECT_TRUE(platform.PollEvent(posted) && posted.Type == WindowEvent::Kind::Quit);
}
