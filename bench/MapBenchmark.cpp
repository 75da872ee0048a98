// The map while it scrolls, on the shipped data in a real 1280 x 720 window on Mesa's OpenGL (run
// under xvfb-run -s '-screen 0 1280x1024x24'). The map frame is the game's own frame update and draw
// with all six pages, scrolled on by a steady drag every frame from the first page's bottom to the
// last page's top and back, the page pictures loaded as the map loads them: ahead of the view.
// It runs interleaved in batches with the floor: the same frames recorded headless and drawn again
// with plain OpenGL 1.x calls and no game code (PlainFrames). The ratio counters are the map's frame
// over the floor's, in wall time and in processor time of the whole process (Mesa's drawing threads
// included, which other work on a busy machine does not inflate); goal: at most 0.8.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "bench/BatchTimes.h"
#include "bench/PlainFrames.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/platform/Window.h"
#include "bench/BenchmarkPlatform.h"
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
// The recorded window, as the window of a 1280 x 1024 screen has it.
constexpr int RecordedWidth = 1280;
constexpr int RecordedHeight = 720;
// Frames recorded for the floor, a few trips along the strip, drawn again in turn.
constexpr int RecordedFrames = 400;

class MapSession {
 public:
  // The map current, in a window or on the recording renderer; else what went wrong.
  std::string Open(bool window) {
    ResetAllGlobals();
    InstallGameServices();
    if (window) {
      std::string failure = OpenWindow();
      if (!failure.empty()) return failure;
    } else {
      auto renderer = std::make_unique<RecordingRenderer>();
      renderer->Width = RecordedWidth;
      renderer->Height = RecordedHeight;
      // As Mesa's renderer has it, so the floor's textures have the sizes of the window's.
      renderer->ClaimNpot = true;
      Recording = renderer.get();
      Graphics.UseRenderer(std::move(renderer));
    }
    std::string settings = Settings;
    ScrambleText(settings);
    User.WriteFile("settings.txt", settings);
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    game.StartGame();
    for (int call = 0; call < MaxStartupCalls && StartupStep < StartupStepCount && StartupFailure.empty(); ++call) {
      LoadNextStartupStep();
    }
    if (!StartupFailure.empty()) return "start-up failed: " + StartupFailure;
    if (StartupStep != StartupStepCount) return "start-up did not end within " + std::to_string(MaxStartupCalls) + " steps";
    OpenEveryLevel();
    MapSceneInstance.SwitchTo();
    for (int frame = 0; frame < HandOverFrames; ++frame) Frame();
    if (CurrentScene != &MapSceneInstance) return "the map did not open";
    return "";
  }

  ~MapSession() {
    game.ShutdownGame();
    MainWindow = nullptr;
  }

  void Frame() {
    game.UpdateFrame();
    game.RenderFrame();
    // As the main loop: a frame that drew again just what the window shows is not shown.
    if (GameWindow && Graphics.Renderer->FrameChanged()) Host.SwapBuffers();
    if (!Recording) return;
    if (Floor) Floor->Record(*Recording, KeepForFloor);
    Recording->ClearLog();
  }

  void SwapBuffers() { Host.SwapBuffers(); }

  // One step of the drag, turning at either end of the strip.
  void Scroll() {
    MapScene& map = MapSceneInstance;
    float before = map.ScrollY;
    map.SetScroll(before + Direction * ScrollStep);
    if (map.ScrollY == before) Direction = -Direction;
  }

  PlainFrames* Floor = nullptr;
  bool KeepForFloor = false;

 private:
  std::string OpenWindow() {
    // Frames are to be counted as fast as they come, not at the display's refresh.
    setenv("vblank_mode", "0", 1);
    if (!std::getenv("DISPLAY")) return "no DISPLAY to open a window on (run under xvfb-run)";
    if (!Host.Init()) return std::string("SDL can't open a display: ") + Host.Error();
    GameWindow = std::make_unique<Window>(Host);
    if (!GameWindow->Handle) return std::string("no window could be made: ") + Host.Error();
    MainWindow = GameWindow.get();
    Host.ShowMainWindow(WindowShow::Normal);
    auto renderer = std::make_unique<RendererGLSDL2>();
    renderer->PaceToDisplay = false;
    Graphics.UseRenderer(std::move(renderer));
    return "";
  }

  static void OpenEveryLevel() {
    for (LevelPack& pack : LevelPacks.Packs) {
      for (LevelEntry& level : pack.Levels) level.Progress = LevelEntry::OneStar + 1;
    }
  }

  BenchmarkPlatform Host;
  std::unique_ptr<Window> GameWindow;
  RecordingRenderer* Recording = nullptr;
  TemporaryFolder User;
  GlowstoneTrekGame game;
  float Direction = 1;
};

// The map's frames recorded headless for the floor; else what went wrong.
std::string RecordFloor(PlainFrames& floor) {
  MapSession session;
  session.Floor = &floor;
  std::string failure = session.Open(false);
  session.KeepForFloor = true;
  for (int frame = 0; failure.empty() && frame < RecordedFrames; ++frame) {
    session.Scroll();
    session.Frame();
  }
  return failure;
}

void BM_MapFrameScrollingBesidePlainOpenGL(benchmark::State& state) {
  PlainFrames floor;
  std::string failure = RecordFloor(floor);
  if (!failure.empty()) {
    state.SkipWithError(("recording the floor: " + failure).c_str());
    return;
  }
  MapSession session;
  failure = session.Open(true);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  floor.Upload();
  int width = MainWindow->ClientWidth;
  int height = MainWindow->ClientHeight;
  BatchTimes map;
  BatchTimes plain;
  for (auto _ : state) {
    map.Run([&] {
      session.Scroll();
      session.Frame();
    });
    plain.Run([&] {
      floor.DrawNext(width, height);
      session.SwapBuffers();
    });
    PlainFrames::HandTheWindowBack();
  }
  state.counters["map_ms"] = map.WallMs / map.Frames;
  state.counters["plain_ms"] = plain.WallMs / plain.Frames;
  state.counters["ratio"] = map.WallMs / plain.WallMs;
  state.counters["map_cpu_ms"] = map.CpuMs / map.Frames;
  state.counters["plain_cpu_ms"] = plain.CpuMs / plain.Frames;
  state.counters["cpu_ratio"] = map.CpuMs / plain.CpuMs;
  state.counters["plain_screens"] = floor.CoverageInScreens(width, height);
}
BENCHMARK(BM_MapFrameScrollingBesidePlainOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(15.0);

}  // namespace
