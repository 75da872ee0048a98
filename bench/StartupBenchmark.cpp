// Start-up on the shipped data, from StartGame (loading step 0 and the title opened) through
// loading step 15: the time of each step, the longest single call (one frame of the title) and the
// total, once headless on the recording renderer and once in a real window on Mesa's OpenGL. The
// calls run back to back, as they would with no splash image to wait for; sound is the real
// SDL_mixer back end (run with SDL_AUDIODRIVER=dummy where there is no sound device). Each runs
// twice: timed by the wall clock (thread_cpu:0) and by the main thread's processor time
// (thread_cpu:1), which a machine busy with other work does not inflate. The frames rows run the
// start-up as the main loop does, frame by frame (update, draw, and the swap of a frame that
// changed), through the splash images and the title until the next scene has drawn once, on a
// first launch (the opening comic) and a later one (the map). They give the longest frame, which
// frame it was (0: StartGame and the first frame), how many frames took over 20 ms and the frames'
// total work, and print each frame over 20 ms with where its time went, the steps it ran, its
// scenes and the pictures it uploaded. The FirstFramePlainOpenGL rows give the floor of frame 0 in
// the window: the first frame of a plain OpenGL program in a new context; the
// PictureUploadPlainOpenGL rows that of a frame that makes a map page's texture. The window is
// 1280 x 720 on any screen it fits. Goals: all sixteen steps within 250 ms headless, no call over
// 50 ms, no frame over 33 ms.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/GameComposition.h"
#include "bench/BenchmarkPlatform.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/platform/LargeBlocks.h"
#include "engine/platform/Window.h"
#include "game/GameServices.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "engine/platform/Clock.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The headless screen; the window is BenchmarkPlatform's.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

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

// The game's clock in the frames rows: one frame on at the start of each frame, and the real time
// within a frame, so that a splash image lasts as many frames on any machine while the work the
// game spreads by time (sounds, pictures: so much a frame) goes by the real time it takes.
class FrameStepClock : public Clock {
 public:
  static constexpr std::int64_t FrameMicroseconds = 16667;

  TimeValue Now() override {
    std::int64_t now = FrameStart + RealMicroseconds() - RealFrameStart;
    return {now / MicrosecondsPerSecond, static_cast<int>(now % MicrosecondsPerSecond)};
  }
  void NextFrame() {
    FrameStart += FrameMicroseconds;
    RealFrameStart = RealMicroseconds();
  }

 private:
  static constexpr std::int64_t MicrosecondsPerSecond = 1000000;
  static std::int64_t RealMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  std::int64_t FrameStart = 0;
  std::int64_t RealFrameStart = RealMicroseconds();
};

// Where one start-up frame's time went, and what it did: the loading steps it ran, the scenes it
// drew and the pictures it uploaded.
struct FrameRecord {
  double StartMs = 0;
  double UpdateMs = 0;
  double DrawMs = 0;
  double SwapMs = 0;
  int FirstStep = 0;
  int NextStep = 0;
  std::string Scenes;
  std::vector<std::string> Uploads;
  double TotalMs() const { return StartMs + UpdateMs + DrawMs + SwapMs; }
};

std::string SceneName(const BaseScene* scene) {
  if (!scene) return "none";
  return scene->LayoutNames.empty() ? "unnamed" : scene->LayoutNames.front();
}

// The textures uploaded now, to tell which a frame uploaded.
std::unordered_set<const Texture*> Uploaded() {
  std::unordered_set<const Texture*> uploaded;
  for (const auto& texture : TextureManagerInstance.Textures) {
    if (texture->RendererId != Texture::NotUploaded) uploaded.insert(texture.get());
  }
  return uploaded;
}

std::vector<std::string> NewUploads(const std::unordered_set<const Texture*>& before) {
  std::vector<std::string> names;
  for (const auto& texture : TextureManagerInstance.Textures) {
    if (texture->RendererId != Texture::NotUploaded && before.count(texture.get()) == 0) names.push_back(texture->Name);
  }
  return names;
}

// One frame of the main loop: update, draw, then what the caller does after the draw (the swap).
void TimedFrame(GlowstoneTrekGame& game, const std::function<void()>& afterDraw, bool threadCpu, FrameRecord& record) {
  std::unordered_set<const Texture*> before = Uploaded();
  record.FirstStep = StartupStep;
  std::string scenes = SceneName(CurrentScene);
  double start = NowMs(threadCpu);
  game.UpdateFrame();
  double updated = NowMs(threadCpu);
  game.RenderFrame();
  double drawn = NowMs(threadCpu);
  afterDraw();
  double swapped = NowMs(threadCpu);
  record.UpdateMs = updated - start;
  record.DrawMs = drawn - updated;
  record.SwapMs = swapped - drawn;
  record.NextStep = StartupStep;
  std::string now = SceneName(CurrentScene);
  record.Scenes = now == scenes ? now : scenes + ">" + now;
  std::vector<std::string> uploads = NewUploads(before);
  record.Uploads.insert(record.Uploads.end(), uploads.begin(), uploads.end());
}

// A frame over this is printed with where its time went.
constexpr double ReportedFrameMs = 20;

void PrintSlowFrames(const std::string& run, const std::vector<FrameRecord>& slowest) {
  std::printf("%s: frames over %.0f ms (the slowest run of each)\n", run.c_str(), ReportedFrameMs);
  for (std::size_t frame = 0; frame < slowest.size(); ++frame) {
    const FrameRecord& record = slowest[frame];
    if (record.TotalMs() <= ReportedFrameMs) continue;
    std::printf("  frame %3zu %6.1f ms: start %5.1f update %5.1f draw %5.1f swap %5.1f; steps %d-%d; %s; uploads:",
                frame, record.TotalMs(), record.StartMs, record.UpdateMs, record.DrawMs, record.SwapMs,
                record.FirstStep, record.NextStep, record.Scenes.c_str());
    for (const std::string& name : record.Uploads) std::printf(" %s", name.c_str());
    std::printf("\n");
  }
  std::fflush(stdout);
}

// Runs the frames from StartGame until the title has handed over to the first scene after it and
// that scene has drawn once, keeping the slowest run of each frame; the first frame includes
// StartGame. The number of frames run.
int RunStartupFrames(GlowstoneTrekGame& game, FrameStepClock& clock, const std::function<void()>& swap,
                     bool threadCpu, std::vector<FrameRecord>& slowest, double& total) {
  // The splash images take 90 frames each; a title still there after this many is stuck.
  constexpr int MostStartupFrames = 100000;
  int frame = 0;
  do {
    clock.NextFrame();
    FrameRecord record;
    if (frame == 0) {
      // StartGame runs before the first frame, so it counts to that frame.
      std::unordered_set<const Texture*> before = Uploaded();
      double start = NowMs(threadCpu);
      game.StartGame();
      record.StartMs = NowMs(threadCpu) - start;
      record.Uploads = NewUploads(before);
    }
    TimedFrame(game, swap, threadCpu, record);
    if (frame == 0) record.FirstStep = 0;
    total += record.TotalMs();
    if (slowest.size() <= static_cast<std::size_t>(frame)) slowest.resize(frame + 1);
    if (record.TotalMs() > slowest[frame].TotalMs()) slowest[frame] = std::move(record);
  } while (++frame < MostStartupFrames && CurrentScene == &TitleScreenInstance && StartupFailure.empty());
  return frame;
}

void ReportFrames(benchmark::State& state, const std::string& run, const std::vector<FrameRecord>& slowest,
                  double total, int frames) {
  auto longest = std::max_element(slowest.begin(), slowest.end(), [](const FrameRecord& a, const FrameRecord& b) {
    return a.TotalMs() < b.TotalMs();
  });
  double iterations = static_cast<double>(state.iterations());
  state.counters["frames"] = frames / iterations;
  state.counters["longest_frame_ms"] = longest == slowest.end() ? 0 : longest->TotalMs();
  state.counters["longest_frame"] = static_cast<double>(longest - slowest.begin());
  state.counters["frames_over_20ms"] = static_cast<double>(std::count_if(
      slowest.begin(), slowest.end(), [](const FrameRecord& record) { return record.TotalMs() > ReportedFrameMs; }));
  state.counters["frames_total_ms"] = total / iterations;
  PrintSlowFrames(run + (state.range(0) != 0 ? "/thread_cpu:1" : "/thread_cpu:0") +
                      (state.range(1) != 0 ? "/first_launch:1" : "/first_launch:0"),
                  slowest);
}

// The start-up frame by frame, as the main loop runs it, on the game clock of FrameStepClock.
void MeasureFrames(benchmark::State& state, const std::string& run, const std::function<void()>& prepare,
                   const std::function<void()>& swap, const TemporaryFolder& user) {
  bool threadCpu = state.range(0) != 0;
  std::vector<FrameRecord> slowest;
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareGame(user);
    prepare();
    FrameStepClock clock;
    GameFrameClock.Source = &clock;
    GlowstoneTrekGame game;
    state.ResumeTiming();
    frames += RunStartupFrames(game, clock, swap, threadCpu, slowest, total);
    state.PauseTiming();
    if (CurrentScene == &TitleScreenInstance) {
      state.SkipWithError(("the title never handed over: " + StartupFailure).c_str());
    }
    game.ShutdownGame();
    state.ResumeTiming();
  }
  ReportFrames(state, run, slowest, total, frames);
  ResetAllGlobals();
}

// The saves of a first launch (the opening comic follows the title) and of a later one (the map).
TemporaryFolder& UserFolder(bool firstLaunch) {
  auto make = [](const std::string& settings) {
    auto* made = new TemporaryFolder;
    std::string scrambled = settings;
    ScrambleText(scrambled);
    made->WriteFile("settings.txt", scrambled);
    return made;
  };
  static TemporaryFolder* first = make(WindowedFirstLaunchSettings);
  static TemporaryFolder* later = make(std::string(WindowedFirstLaunchSettings) + "FirstLaunch=0\n");
  return firstLaunch ? *first : *later;
}

// Pictures at their own sizes, as the OpenGL renderer uploads them where the driver takes
// non-power-of-two textures (Mesa's do): padded, a page of the map would cost twice as much.
void UseRecordingRenderer() {
  auto renderer = std::make_unique<RecordingRenderer>();
  renderer->Width = ScreenWidth;
  renderer->Height = ScreenHeight;
  renderer->ClaimNpot = true;
  Graphics.UseRenderer(std::move(renderer));
}

void BM_StartupHeadless(benchmark::State& state) { Measure(state, UseRecordingRenderer, [] {}, UserFolder(true)); }
BENCHMARK(BM_StartupHeadless)->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupFramesHeadless(benchmark::State& state) {
  MeasureFrames(state, "FramesHeadless", UseRecordingRenderer, [] {
    // The recording renderer keeps every call; a real frame would not grow.
    if (auto* recording = dynamic_cast<RecordingRenderer*>(Graphics.Renderer.get())) recording->ClearLog();
  }, UserFolder(state.range(1) != 0));
}
BENCHMARK(BM_StartupFramesHeadless)
    ->ArgNames({"thread_cpu", "first_launch"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// SDL unloads Mesa's driver when its video ends, so the window stays for the whole program.
struct RealWindow {
  BenchmarkPlatform Host;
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
      [window] { window->Host.SwapBuffers(); }, UserFolder(true));
}
BENCHMARK(BM_StartupOpenGL)->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_StartupFramesOpenGL(benchmark::State& state) {
  RealWindow* window = TheWindow();
  if (!window) {
    state.SkipWithError("no display for a window");
    return;
  }
  MeasureFrames(
      state, "FramesOpenGL",
      [window] {
        MainWindow = window->GameWindow.get();
        Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
      },
      [window] {
        // As the main loop: a frame that drew again just what the window shows is not shown.
        if (Graphics.Renderer->FrameChanged()) window->Host.SwapBuffers();
      },
      UserFolder(state.range(1) != 0));
}
BENCHMARK(BM_StartupFramesOpenGL)
    ->ArgNames({"thread_cpu", "first_launch"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A floor's row timed by the wall clock and by the main thread's processor time.
void TimedBothWays(benchmark::internal::Benchmark* row) {
  row->ArgName("thread_cpu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// RGBA pixels with some pattern in them, so that no driver takes a shortcut for plain colour.
std::vector<std::uint8_t> PatternPixels(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
  return pixels;
}

// A picture of the window's size with some pattern in it, uploaded and drawn blended over the
// cleared window with plain OpenGL 1.x calls.
void DrawOnePlainPicture(const std::vector<std::uint8_t>& pixels, int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  auto w = static_cast<float>(width);
  auto h = static_cast<float>(height);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(w, 0);
  glTexCoord2f(1, 1);
  glVertex2f(w, h);
  glTexCoord2f(0, 1);
  glVertex2f(0, h);
  glEnd();
  glDeleteTextures(1, &texture);
}

// The floor of frame 0 in a window: what any program pays to show its first picture in a context
// of its own (the window's buffers, the driver's first draw, the first swap), here one picture of
// the window's size drawn with plain OpenGL 1.x calls in a new context on the same window.
void BM_FirstFramePlainOpenGL(benchmark::State& state) {
  RealWindow* window = TheWindow();
  if (!window) {
    state.SkipWithError("no display for a window");
    return;
  }
  Platform& host = window->Host;
  int width = window->GameWindow->ClientWidth;
  int height = window->GameWindow->ClientHeight;
  std::vector<std::uint8_t> pixels = PatternPixels(width, height);
  bool threadCpu = state.range(0) != 0;
  double longest = 0;
  for (auto _ : state) {
    double start = NowMs(threadCpu);
    void* context = host.CreateGLContext();
    if (!context || !host.MakeGLContextCurrent(context)) {
      state.SkipWithError("no OpenGL context on the window");
      return;
    }
    host.SetSwapInterval(0);
    DrawOnePlainPicture(pixels, width, height);
    host.SwapBuffers();
    longest = std::max(longest, NowMs(threadCpu) - start);
    state.PauseTiming();
    host.MakeGLContextCurrent(nullptr);
    host.DeleteGLContext(context);
    state.ResumeTiming();
  }
  state.counters["longest_first_frame_ms"] = longest;
}
BENCHMARK(BM_FirstFramePlainOpenGL)->Apply(TimedBothWays)->Iterations(3);

// The floor of a frame that makes a map page's texture: a plain OpenGL program's upload of a
// picture of that size (stage01_1280.jpg, 1280 x 1707, the largest a later launch's start-up
// makes) into a new texture, timed until the driver has it.
void BM_PictureUploadPlainOpenGL(benchmark::State& state) {
  constexpr int PageWidth = 1280;
  constexpr int PageHeight = 1707;
  RealWindow* window = TheWindow();
  if (!window) {
    state.SkipWithError("no display for a window");
    return;
  }
  Platform& host = window->Host;
  void* context = host.CreateGLContext();
  if (!context || !host.MakeGLContextCurrent(context)) {
    state.SkipWithError("no OpenGL context on the window");
    return;
  }
  std::vector<std::uint8_t> pixels = PatternPixels(PageWidth, PageHeight);
  bool threadCpu = state.range(0) != 0;
  double longest = 0;
  for (auto _ : state) {
    double start = NowMs(threadCpu);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PageWidth, PageHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glFinish();
    longest = std::max(longest, NowMs(threadCpu) - start);
    state.PauseTiming();
    glDeleteTextures(1, &texture);
    state.ResumeTiming();
  }
  host.MakeGLContextCurrent(nullptr);
  host.DeleteGLContext(context);
  state.counters["longest_upload_ms"] = longest;
}
BENCHMARK(BM_PictureUploadPlainOpenGL)->Apply(TimedBothWays)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
