// The map while it scrolls, on the shipped data in a real window on Mesa's OpenGL (needs a display,
// e.g. xvfb-run), beside an empty frame (clear and swap) in the same run. The map frame is the
// game's own frame update and draw with all six pages, scrolled on by a steady drag every frame
// from the first page's bottom to the last page's top and back, so the page pictures load as they
// come into view and go as they leave. Goal: a map frame costs at most 4 empty frames. For
// reference, a frame of one picture over the whole screen (the title's background), the least any
// scene with a background draws. Besides the
// wall clock, each row counts the processor time of the whole process a frame (process_cpu_ms),
// Mesa's drawing threads included, which other work on a busy machine does not inflate.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A window of its own size, and a player who has opened every level.
constexpr const char* Settings = "FullScreen=0\nFirstLaunch=0\nMoney={ 0, 100, 5, 1 }\n";
// Pixels the strip moves each frame, a brisk drag.
constexpr float ScrollStep = 40;
// A start-up that has not ended after this many calls is stuck.
constexpr int MaxStartupCalls = 1000;
constexpr int HandOverFrames = 4;

class MapInWindow {
 public:
  bool Open() {
    // Frames are to be counted as fast as they come, not at the display's refresh.
    setenv("vblank_mode", "0", 1);
    ResetAllGlobals();
    InstallGameServices();
    if (!std::getenv("DISPLAY") || !Host.Init()) return false;
    GameWindow = std::make_unique<Window>(Host);
    if (!GameWindow->Handle) return false;
    MainWindow = GameWindow.get();
    Host.ShowMainWindow(WindowShow::Normal);
    std::string settings = Settings;
    ScrambleText(settings);
    User.WriteFile("settings.txt", settings);
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    auto renderer = std::make_unique<RendererGLSDL2>();
    GL = renderer.get();
    Graphics.UseRenderer(std::move(renderer));
    game.StartGame();
    for (int call = 0; call < MaxStartupCalls && StartupStep < StartupStepCount && StartupFailure.empty(); ++call) {
      LoadNextStartupStep();
    }
    if (StartupStep != StartupStepCount) return false;
    OpenEveryLevel();
    MapSceneInstance.SwitchTo();
    for (int frame = 0; frame < HandOverFrames; ++frame) Frame();
    return CurrentScene == &MapSceneInstance;
  }

  ~MapInWindow() {
    game.ShutdownGame();
    MainWindow = nullptr;
  }

  void Frame() {
    game.UpdateFrame();
    game.RenderFrame();
    Host.SwapBuffers();
  }

  void EmptyFrame() {
    Graphics.BeginFrame();
    Graphics.EndFrame();
    Host.SwapBuffers();
  }

  void BackgroundFrame() {
    Graphics.BeginFrame();
    Graphics.BindTexture(GameTextures.Backgrounds.front());
    Graphics.DrawFullScreen();
    Graphics.EndFrame();
    Host.SwapBuffers();
  }

  // One step of the drag, turning at either end of the strip.
  void Scroll() {
    MapScene& map = MapSceneInstance;
    float before = map.ScrollY;
    map.SetScroll(before + Direction * ScrollStep);
    if (map.ScrollY == before) Direction = -Direction;
  }

 private:
  static void OpenEveryLevel() {
    for (LevelPack& pack : LevelPacks.Packs) {
      for (LevelEntry& level : pack.Levels) level.Progress = LevelEntry::OneStar + 1;
    }
  }

  PlatformSDL2 Host;
  std::unique_ptr<Window> GameWindow;
  RendererGLSDL2* GL = nullptr;
  TemporaryFolder User;
  GlowstoneTrekGame game;
  float Direction = 1;
};

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  constexpr double MsPerSecond = 1000;
  constexpr double NsPerMs = 1e6;
  return static_cast<double>(now.tv_sec) * MsPerSecond + static_cast<double>(now.tv_nsec) / NsPerMs;
}

void CountFrames(benchmark::State& state, double cpuStartMs) {
  double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["process_cpu_ms"] = (ProcessCpuMs() - cpuStartMs) / frames;
}

// One window for every run: SDL and Mesa start once, as in the game.
MapInWindow* SharedMap() {
  static MapInWindow* map = nullptr;
  static bool opened = false;
  if (!map) {
    map = new MapInWindow;
    opened = map->Open();
  }
  return opened ? map : nullptr;
}

void BM_EmptyFrameOpenGL(benchmark::State& state) {
  MapInWindow* map = SharedMap();
  if (!map) {
    state.SkipWithError("no display for an OpenGL window, or start-up failed (run under xvfb-run)");
    return;
  }
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) map->EmptyFrame();
  CountFrames(state, cpuStart);
}
BENCHMARK(BM_EmptyFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackgroundFrameOpenGL(benchmark::State& state) {
  MapInWindow* map = SharedMap();
  if (!map) {
    state.SkipWithError("no display for an OpenGL window, or start-up failed (run under xvfb-run)");
    return;
  }
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) map->BackgroundFrame();
  CountFrames(state, cpuStart);
}
BENCHMARK(BM_BackgroundFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapFrameScrollingOpenGL(benchmark::State& state) {
  MapInWindow* map = SharedMap();
  if (!map) {
    state.SkipWithError("no display for an OpenGL window, or start-up failed (run under xvfb-run)");
    return;
  }
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    map->Scroll();
    map->Frame();
  }
  CountFrames(state, cpuStart);
}
BENCHMARK(BM_MapFrameScrollingOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
