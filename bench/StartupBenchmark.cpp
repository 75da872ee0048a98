// Start-up on the shipped data, from StartGame (loading step 0 and the title opened) through
// loading step 15: the time of each step, the longest single call (one frame of the title) and the
// total, once headless on the recording renderer and once in a real window on Mesa's OpenGL. The
// calls run back to back, as they would with no splash image to wait for; sound is the real
// SDL_mixer back end (run with SDL_AUDIODRIVER=dummy where there is no sound device). Each runs
// twice: timed by the wall clock (thread_cpu:0) and by the main thread's processor time
// (thread_cpu:1), which a machine busy with other work does not inflate. The frames rows run the
// start-up as the main loop does, frame by frame (update, draw, swap) on a clock of 60 frames a
// second, through the splash images and the title until it hands over, and give the longest
// frame, which frame it was (0: StartGame and the first frame) and the frames' total work. Goals:
// all sixteen steps within 250 ms headless, no call over 50 ms, no frame over 33 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/platform/LargeBlocks.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
// A window of its own size: full screen would switch the display at every run.
constexpr const char* WindowedSettings = "FullScreen=0\nMoney={ 0, 0, 5, 1 }\n";

using Milliseconds = std::chrono::duration<double, std::milli>;
struct StartupTimes {
  std::array<double, StartupStepCount> StepMs{};
  double LongestCallMs = 0;
  int LongestCallStep = 0;
};
// A start-up that has not ended after this many calls is stuck.
constexpr int MaxCalls = 1000;

// The game's globals as the game has them before StartGame, over the shipped data and a per-user
// folder that keeps its saves from run to run.
void PrepareGame(const TemporaryFolder& user) {
  // The game sets the allocator up as its platform starts; the headless rows, which start no
  // platform, must run under the same or they would time another allocator.
  ReturnLargeBlocksToTheSystem();
  ResetAllGlobals();
  InstallGameServices();
  DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
  UserFolderPath = user.Path();
}

double NowMs(bool threadCpu) {
  if (!threadCpu) return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  constexpr double MsPerSecond = 1000;
  constexpr double NsPerMs = 1e6;
  return static_cast<double>(now.tv_sec) * MsPerSecond + static_cast<double>(now.tv_nsec) / NsPerMs;
}

// Each call's time goes to the step it ran; StartGame runs step 0.
StartupTimes RunStartup(GlowstoneTrekGame& game, bool threadCpu) {
  StartupTimes times;
  for (int call = 0; call < MaxCalls && StartupStep < StartupStepCount && StartupFailure.empty(); ++call) {
    int step = StartupStep;
    double start = NowMs(threadCpu);
    if (call == 0) {
      game.StartGame();
    } else {
      LoadNextStartupStep();
    }
    double ms = NowMs(threadCpu) - start;
    times.StepMs[step] += ms;
    if (ms > times.LongestCallMs) {
      times.LongestCallMs = ms;
      times.LongestCallStep = step;
    }
  }
  return times;
}

// Each step's mean time, the longest call and the total as counters of the benchmark's row; the
// row's own time is the total as well.
void Measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& finish,
             const TemporaryFolder& user) {
  StartupTimes sums;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareGame(user);
    prepare();
    GlowstoneTrekGame game;
    state.ResumeTiming();
    StartupTimes times = RunStartup(game, state.range(0) != 0);
    state.PauseTiming();
    if (StartupStep != StartupStepCount) state.SkipWithError(("start-up stopped: " + StartupFailure).c_str());
    game.ShutdownGame();
    finish();
    for (int step = 0; step < StartupStepCount; ++step) sums.StepMs[step] += times.StepMs[step];
    if (times.LongestCallMs > sums.LongestCallMs) {
      sums.LongestCallMs = times.LongestCallMs;
      sums.LongestCallStep = times.LongestCallStep;
    }
    state.ResumeTiming();
  }
  for (int step = 0; step < StartupStepCount; ++step) {
    char name[16];
    std::snprintf(name, sizeof name, "step%02d_ms", step);
    state.counters[name] = sums.StepMs[step] / static_cast<double>(state.iterations());
  }
  state.counters["longest_call_ms"] = sums.LongestCallMs;
  state.counters["longest_call_step"] = sums.LongestCallStep;
  ResetAllGlobals();
}

// One frame of the main loop: update, draw, then what the caller does after the draw (the swap).
double TimedFrame(GlowstoneTrekGame& game, const std::function<void()>& afterDraw, bool threadCpu) {
  double start = NowMs(threadCpu);
  game.UpdateFrame();
  game.RenderFrame();
  afterDraw();
  return NowMs(threadCpu) - start;
}

// Frames from StartGame until the title has handed over to the first scene after it, on a clock of
// 60 frames a second; the first frame includes StartGame.
void MeasureFrames(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& swap,
                   const TemporaryFolder& user) {
  constexpr std::int64_t FrameMicroseconds = 16667;
  // The splash images take 90 frames each; a title still there after this many is stuck.
  constexpr int MostStartupFrames = 100000;
  bool threadCpu = state.range(0) != 0;
  double longest = 0;
  int longestFrame = 0;
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareGame(user);
    prepare();
    SteppingClock clock(FrameMicroseconds);
    GameFrameClock.Source = &clock;
    GlowstoneTrekGame game;
    state.ResumeTiming();
    // StartGame runs before the first frame, so it counts to that frame.
    double start = NowMs(threadCpu);
    game.StartGame();
    double frameMs = NowMs(threadCpu) - start;
    int frame = 0;
    do {
      frameMs += TimedFrame(game, swap, threadCpu);
      if (frameMs > longest) {
        longest = frameMs;
        longestFrame = frame;
      }
      total += frameMs;
      frameMs = 0;
    } while (++frame < MostStartupFrames && CurrentScene == &TitleScreenInstance && StartupFailure.empty());
    frames += frame;
    state.PauseTiming();
    if (CurrentScene == &TitleScreenInstance) {
      state.SkipWithError(("the title never handed over: " + StartupFailure).c_str());
    }
    game.ShutdownGame();
    state.ResumeTiming();
  }
  double iterations = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / iterations;
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_frame"] = longestFrame;
  state.counters["frames_total_ms"] = total / iterations;
  ResetAllGlobals();
}

TemporaryFolder& WindowedUserFolder() {
  static TemporaryFolder* folder = [] {
    auto* made = new TemporaryFolder;
    std::string settings = WindowedSettings;
    ScrambleText(settings);
    made->WriteFile("settings.txt", settings);
    return made;
  }();
  return *folder;
}

void BM_StartupHeadless(benchmark::State& state) {
  Measure(
      state,
      [] {
        auto renderer = std::make_unique<RecordingRenderer>();
        renderer->Width = ScreenWidth;
        renderer->Height = ScreenHeight;
        Graphics.UseRenderer(std::move(renderer));
      },
      [] {}, WindowedUserFolder());
}
BENCHMARK(BM_StartupHeadless)->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void UseRecordingRenderer() {
  auto renderer = std::make_unique<RecordingRenderer>();
  renderer->Width = ScreenWidth;
  renderer->Height = ScreenHeight;
  Graphics.UseRenderer(std::move(renderer));
}

void BM_StartupFramesHeadless(benchmark::State& state) {
  MeasureFrames(state, UseRecordingRenderer, [] {
    // The recording renderer keeps every call; a real frame would not grow.
    if (auto* recording = dynamic_cast<RecordingRenderer*>(Graphics.Renderer.get())) recording->ClearLog();
  }, WindowedUserFolder());
}
BENCHMARK(BM_StartupFramesHeadless)->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// SDL unloads Mesa's driver when its video ends, so the window stays for the whole program.
struct RealWindow {
  PlatformSDL2 Host;
  std::unique_ptr<Window> GameWindow;
  bool Open() {
    if (!std::getenv("DISPLAY") || !Host.Init()) return false;
    GameWindow = std::make_unique<Window>(Host);
    Host.ShowMainWindow(WindowShow::Normal);
    return GameWindow->Handle;
  }
};

// The one window of the program; null without a display.
RealWindow* TheWindow() {
  static RealWindow* window = new RealWindow;
  static bool open = window->Open();
  return open ? window : nullptr;
}

void BM_StartupOpenGL(benchmark::State& state) {
  RealWindow* window = TheWindow();
  if (!window) {
    state.SkipWithError("no display for a window");
    return;
  }
  Measure(
      state,
      [window] {
        MainWindow = window->GameWindow.get();
        Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
      },
      [window] { window->Host.SwapBuffers(); }, WindowedUserFolder());
}
BENCHMARK(BM_StartupOpenGL)->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_StartupFramesOpenGL(benchmark::State& state) {
  RealWindow* window = TheWindow();
  if (!window) {
    state.SkipWithError("no display for a window");
    return;
  }
  MeasureFrames(
      state,
      [window] {
        MainWindow = window->GameWindow.get();
        Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
      },
      [window] { window->Host.SwapBuffers(); }, WindowedUserFolder());
}
BENCHMARK(BM_StartupFramesOpenGL)->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
