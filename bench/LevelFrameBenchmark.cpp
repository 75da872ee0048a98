// What one frame of a level in full play costs: the game from its start on the shipped data,
// switched to a level with bonuses and obstacles and played by a script (a chain always being
// dragged or falling, effects alive), each frame its update and draw in the game's order. On
// Mesa's OpenGL in a real window (run under xvfb-run -s '-screen 0 1600x900x24', which gives a
// 1280 x 720 window) beside an empty frame (clear and swap) in the same run, and headless on the
// recording renderer for the CPU cost of the update and the draw commands. Goals: the level frame
// at most 4 times the empty frame; the headless frame at most 0.5 ms. The counters give the draw
// calls and triangles per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/play/FieldPresentation.h"
#include "game/state/GameTextures.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A collect level with a wildcard meter, fireballs, rocks and actions; its moves never run out here.
constexpr int PlayedLevel = 9;
constexpr int EnoughMoves = 100000;
// Every frame is this long on the game's clock.
constexpr std::int64_t FrameMicroseconds = 16667;
constexpr const char* WindowedSettings = "FullScreen=0\nMoney={ 0, 0, 5, 1 }\n";
// Frames before the measured ones: the start-up, the level's intro and the first chains.
constexpr int WarmUpFrames = 600;

// The chain's cells in an order a drag can follow, back over taken cells where it branches.
void Walk(Cell cell, const std::vector<Cell>& chain, std::set<int>& taken, std::vector<Cell>& path) {
  taken.insert(cell.Index());
  path.push_back(cell);
  for (Cell next : chain) {
    if (taken.count(next.Index()) || !IsAdjacent(cell, next)) continue;
    Walk(next, chain, taken, path);
    path.push_back(cell);
  }
}

class LevelSession {
 public:
  // The game started and the level in play; false when there is no window to open.
  bool Start(bool window) {
    ResetAllGlobals();
    InstallGameServices();
    GameFrameClock.Source = &Clock;
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    std::string settings = WindowedSettings;
    ScrambleText(settings);
    std::ofstream(User.Path() + "/settings.txt", std::ios::binary) << settings;
    if (window && !OpenWindow()) return false;
    if (!window) {
      auto renderer = std::make_unique<RecordingRenderer>();
      renderer->Width = 1280;
      renderer->Height = 720;
      Recording = renderer.get();
      Graphics.UseRenderer(std::move(renderer));
    }
    Game.StartGame();
    for (int frame = 0; frame < WarmUpFrames; ++frame) Frame();
    return CurrentScene == &GameSceneInstance && CurrentField;
  }

  void Stop() {
    Game.ShutdownGame();
    MainWindow = nullptr;
    GameWindow.reset();
  }

  // One frame as the main loop runs it, with the script's touches before it.
  void Frame() {
    Script();
    Game.UpdateFrame();
    Game.RenderFrame();
    if (GameWindow) Host().SwapBuffers();
    if (Recording) Recording->ClearLog();
  }

  void EmptyFrame() {
    Graphics.BeginFrame();
    Graphics.EndFrame();
    Host().SwapBuffers();
  }

  RecordingRenderer* Recording = nullptr;

 private:
  static PlatformSDL2& Host() {
    static PlatformSDL2* platform = new PlatformSDL2;
    return *platform;
  }

  bool OpenWindow() {
    // Frames are to be counted as fast as they come, not at the display's refresh.
    setenv("vblank_mode", "0", 1);
    if (!std::getenv("DISPLAY") || !Host().Init()) return false;
    GameWindow = std::make_unique<Window>(Host());
    if (!GameWindow->Handle) return false;
    MainWindow = GameWindow.get();
    Host().ShowMainWindow(WindowShow::Normal);
    Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
    return true;
  }

  // The level of the test instead of the first, once the first is shown; then chains, each dragged
  // one cell a frame.
  void Script() {
    if (CurrentScene != &GameSceneInstance || !CurrentField) return;
    if (!Switched) {
      SwitchLevel();
      return;
    }
    Field& field = *CurrentField;
    CurrentLevel.FullMoves = EnoughMoves;
    if (Step < Path.size()) {
      Point at = field.At(Path[Step++]).Position;
      WindowProc({WindowEvent::Kind::MouseMove, at.x, at.y}, Game);
    } else if (!Path.empty()) {
      Point at = field.At(Path.back()).Position;
      WindowProc({WindowEvent::Kind::LeftUp, at.x, at.y}, Game);
      Path.clear();
    } else if (field.State == Play && !field.Candidates.empty()) {
      std::set<int> taken;
      Walk(field.Candidates.front().Cells.front(), field.Candidates.front().Cells, taken, Path);
      Point at = field.At(Path.front()).Position;
      WindowProc({WindowEvent::Kind::LeftDown, at.x, at.y}, Game);
      Step = 1;
    }
  }

  void SwitchLevel() {
    Switched = true;
    GameSceneInstance.Close(false);
    CurrentScene = nullptr;
    CurrentLevelId = {PlayedLevel, 0};
    CurrentLevel.LoadLevel(LevelFileName(PlayedLevel));
    UnloadLevelTextures();
    LoadLevelTextures(PlayedLevel);
    GameHandOvers->OpenLevelScene();
  }

  TemporaryFolder User;
  SteppingClock Clock{FrameMicroseconds};
  GlowstoneTrekGame Game;
  std::unique_ptr<Window> GameWindow;
  bool Switched = false;
  std::vector<Cell> Path;
  std::size_t Step = 0;
};

void CountPerFrame(benchmark::State& state, int drawCalls, int triangles) {
  state.counters["draw_calls"] = benchmark::Counter(drawCalls);
  state.counters["triangles"] = benchmark::Counter(triangles);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyFrameOpenGL(benchmark::State& state) {
  LevelSession session;
  if (!session.Start(true)) {
    state.SkipWithError("no window to draw in (run under xvfb-run)");
    return;
  }
  for (auto _ : state) session.EmptyFrame();
  CountPerFrame(state, 0, 0);
  session.Stop();
}
BENCHMARK(BM_EmptyFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

// Level frames in a window, or on the recording renderer.
void RunLevelFrames(benchmark::State& state, bool window) {
  LevelSession session;
  if (!session.Start(window)) {
    state.SkipWithError(window ? "no window to draw in (run under xvfb-run)" : "the level did not start");
    return;
  }
  int drawCalls = 0;
  int triangles = 0;
  for (auto _ : state) {
    session.Frame();
    drawCalls = Graphics.DrawCallCount;
    triangles = Graphics.TriangleCount;
  }
  CountPerFrame(state, drawCalls, triangles);
  session.Stop();
}

void BM_LevelFrameOpenGL(benchmark::State& state) { RunLevelFrames(state, true); }
BENCHMARK(BM_LevelFrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelFrameRecording(benchmark::State& state) { RunLevelFrames(state, false); }
BENCHMARK(BM_LevelFrameRecording)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
