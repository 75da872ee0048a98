/*
 * Runs the whole main loop on a headless platform. RunGame returns only when the loop ends, so a
 * test scripts its window events first, calls RunGame, and then reads what the platform and the
 * recording game counted: frames, draws, swaps, sleeps and waits. The main window pointer, the
 * task queue, the folder paths and the drawing layer are globals that RunGame and the tests share,
 * so what one test leaves in them is there for the next.
 */
#include "engine/platform/RunGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/null/NullRenderer.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/support/RecordingGame.h"
#include "tests/support/WindowEvents.h"

namespace {

using Kind = WindowEvent::Kind;

// Counts how often it runs.
class CountingTask : public MainThreadTask {
 public:
  explicit CountingTask(int& runs) : Runs(runs) {}
  void Run() override { ++Runs; }

 private:
  int& Runs;
};

}  // namespace

TEST(RunGame, RunsFramesUntilTheWindowIsClosed) {
  HeadlessPlatform platform;
  RecordingGame game;
  // The number delays the event: with 5, the close arrives after five frames, each of them swapped
  // once.
  platform.Script(EventOf(Kind::Close), 5);
  EXPECT_EQ(RunGame(platform, game), 0);
  EXPECT_EQ(game.Frames, 5);
  EXPECT_EQ(platform.SwapCount, 5);
  EXPECT_EQ(game.Calls, (std::vector<std::string>{"start", "shutdown"}));
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_FALSE(platform.WindowExists) << "the window is destroyed at the end";
  EXPECT_EQ(platform.Shows.front(), WindowShow::Normal);
}

TEST(RunGame, WithoutVerticalSyncTheLoopSleepsToHoldTheDisplaysRefresh) {
  struct Case {
    const char* Label;
    std::vector<int> Offered;
    int RefreshHz;
    std::int64_t SwapMicroseconds;
    std::vector<std::int64_t> Sleeps;
  };
  // The sleep is what the swap leaves of one refresh period. At 60 Hz that is 1000000 / 60 = 16666
  // microseconds, less 5000 for the swap, giving 11666; at 100 Hz it is 10000 - 5000 = 5000. A
  // swap of 20000 is already longer than the period, so nothing is left to sleep. Four frames make
  // three sleeps.
  const Case cases[] = {
      {"no vertical sync, refresh unknown: 60 Hz", {0}, 0, 5000, {11666, 11666, 11666}},
      {"no vertical sync at 100 Hz", {0}, 100, 5000, {5000, 5000, 5000}},
      {"frames slower than the refresh", {0}, 60, 20000, {}},
      {"the swap waits for the display", {0, 1}, 0, 5000, {}},
  };
  auto run = [](HeadlessPlatform& platform, bool pace) {
    RecordingGame game;
    platform.Script(EventOf(Kind::Close), 4);
    RunGame(platform, game, pace);
    EXPECT_EQ(game.Frames, 4);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    HeadlessPlatform platform;
    platform.OfferedSwapIntervals = c.Offered;
    // Puts the last offered interval in force: 0 in the first three cases, so the loop must pace
    // itself, and 1 in the last, where the swap does the waiting.
    platform.SetSwapInterval(c.Offered.back());
    platform.RefreshRate = c.RefreshHz;
    platform.SwapMicroseconds = c.SwapMicroseconds;
    run(platform, true);
    EXPECT_EQ(platform.Sleeps, c.Sleeps);
  }
  HeadlessPlatform unpaced;
  unpaced.OfferedSwapIntervals = {0};
  run(unpaced, false);
  EXPECT_TRUE(unpaced.Sleeps.empty()) << "a run told not to pace its frames never sleeps";
}

TEST(RunGame, SetsTheFolderPaths) {
  HeadlessPlatform platform;
  RecordingGame game;
  platform.Script(EventOf(Kind::Close));
  RunGame(platform, game);
  EXPECT_EQ(DataFolderPath, std::filesystem::current_path().string() + "/data");
  // XDG_DATA_HOME must be set when this runs, because a std::string cannot be built from the null
  // pointer getenv gives for a missing variable.
  EXPECT_EQ(UserFolderPath, std::string(std::getenv("XDG_DATA_HOME")) + "/Brightwerk/GlowstoneTrek");
}

TEST(RunGame, WithoutASceneOnlyTheQueueRunsOneEntryAFrame) {
  HeadlessPlatform platform;
  RecordingGame game;
  game.HasScene = false;
  int runs = 0;
  for (int i = 0; i < 3; ++i) {
    MainThreadQueue.Enqueue(std::make_unique<CountingTask>(runs), std::make_unique<CountingTask>(runs));
  }
  // Two rounds of the loop take one entry each, so 2 x 2 = 4 tasks run and the third entry stays
  // in the queue.
  platform.Script(EventOf(Kind::Close), 2);
  RunGame(platform, game);
  EXPECT_EQ(game.Frames, 0);
  EXPECT_EQ(platform.SwapCount, 2) << "buffers are still swapped";
  EXPECT_EQ(runs, 4) << "two entries of two tasks";
  EXPECT_EQ(MainThreadQueue.Count(), 1u);
}

TEST(RunGame, AnInactiveWindowWaitsAndRunsNoFrames) {
  HeadlessPlatform platform;
  RecordingGame game;
  platform.Script(EventOf(Kind::Deactivate), 2);
  // The 50 does not turn into 50 rounds: the inactive loop waits once, and that wait brings the
  // activation. The close then follows three frames later.
  platform.Script(EventOf(Kind::Activate), 50);
  platform.Script(EventOf(Kind::Close), 3);
  RunGame(platform, game);
  EXPECT_EQ(game.Frames, 5) << "two frames before, three after, none while inactive";
  EXPECT_EQ(platform.WaitCount, 1);
}

TEST(RunGame, AnInactiveWindowThatIsUncoveredShowsItsFrameAgainWithoutRunningOne) {
  HeadlessPlatform platform;
  RecordingGame game;
  platform.Script(EventOf(Kind::Deactivate), 2);
  // Comes while the window is inactive. It adds one draw and one swap to those of the five frames,
  // which is why both counts below are 6 while the frame count stays 5.
  platform.Script(EventOf(Kind::Exposed));
  platform.Script(EventOf(Kind::Activate), 50);
  platform.Script(EventOf(Kind::Close), 3);
  RunGame(platform, game);
  EXPECT_EQ(game.Frames, 5) << "no frame runs while inactive";
  EXPECT_EQ(game.Draws, 6) << "the uncovered window is drawn as it stands";
  EXPECT_EQ(platform.SwapCount, 6) << "and shown";
}

TEST(RunGame, AWindowThatCannotBeMadeStillEndsCleanly) {
  HeadlessPlatform platform;
  platform.FailWindowCreation = true;
  RecordingGame game;
  platform.Script(EventOf(Kind::Close), 1);
  // Keeps the creation error out of the test output; the text is dropped here and not compared.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunGame(platform, game), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(game.Calls.back(), "shutdown");
}

namespace {

// Says of every other frame that it drew again just what the window shows, and counts being told
// that the window lost its picture.
class AlternatingRenderer : public NullRenderer {
 public:
  // Flips before it answers, so the first frame counts as changed, the second as unchanged, and so
  // on in turn.
  bool FrameChanged() override {
    Changed = !Changed;
    return Changed;
  }
  void PictureLost() override { ++Lost; }

  bool Changed = false;
  int Lost = 0;
};

// The drawing layer with that renderer for the test's length.
class AlternatingRendererInUse {
 public:
  AlternatingRendererInUse() {
    auto renderer = std::make_unique<AlternatingRenderer>();
    // The pointer is taken before ownership moves to the drawing layer. It stays good until the
    // destructor puts another renderer in place.
    Renderer = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
  }
  // The drawing layer outlives the test, so a plain renderer goes back in and later tests do not
  // lose every other swap.
  ~AlternatingRendererInUse() { Graphics.UseRenderer(std::make_unique<NullRenderer>()); }

  AlternatingRenderer* Renderer = nullptr;
};

}  // namespace

TEST(RunGame, AFrameThatDrewJustWhatTheWindowShowsIsNotSwappedAndAnUncoveredWindowIsShownAgain) {
  AlternatingRendererInUse use;
  HeadlessPlatform platform;
  RecordingGame game;
  platform.Script(EventOf(Kind::Exposed), 1);
  platform.Script(EventOf(Kind::Close), 2);
  RunGame(platform, game);
  // Swapped, kept, swapped, then the exposure; kept, swapped, then the close.
  EXPECT_EQ(game.Frames, 5);
  // Frames 1, 3 and 5 report a change and are swapped, 2 and 4 are not. The exposure adds no swap
  // of its own here; it reaches the renderer as one PictureLost call.
  EXPECT_EQ(platform.SwapCount, 3);
  EXPECT_EQ(use.Renderer->Lost, 1);
}
