// What one frame of a level in full play costs: the game from its first launch on the shipped data
// (its opening comic skipped, as a player's tap on "skip" would), switched to a level with bonuses
// and obstacles and played by a script (a chain always being dragged or falling, effects alive),
// each frame its update and draw in the game's order. In a real 1280 x 720 window on Mesa's OpenGL
// (run under xvfb-run -s '-screen 0 1280x1024x24'), interleaved in batches with the floor: the same
// frames recorded headless and drawn again with plain OpenGL 1.x calls and no game code
// (PlainFrames). The ratio counters are the game's frame over the floor's, in wall time and in
// processor time of the whole process (Mesa's drawing threads included); goal: at most 0.7.
// Headless on the recording renderer, the CPU cost of the update and the draw commands; goal: at
// most 0.5 ms. The counters give the draw calls and triangles per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "bench/BatchTimes.h"
#include "bench/PlainFrames.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/gui/BaseScene.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "bench/BenchmarkPlatform.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/play/FieldPresentation.h"
#include "game/state/GameTextures.h"
#include "game/state/StartupLoader.h"
#include "meta/comics/ComicsScene.h"
#include "meta/road/MapScene.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ChainDrag.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A collect level with a wildcard meter, fireballs, rocks and actions; its moves never run out here.
constexpr int PlayedLevel = 9;
constexpr int EnoughMoves = 100000;
// Every frame is this long on the game's clock.
constexpr std::int64_t FrameMicroseconds = 16667;
// Frames before the measured ones: the start-up, the opening comic, the level's intro and the first
// chains. A level not in play by then is stuck.
constexpr int WarmUpFrames = 600;
// The recorded window, as the window of a 1280 x 1024 screen has it.
constexpr int RecordedWidth = 1280;
constexpr int RecordedHeight = 720;
// Frames recorded for the floor, a few chains' worth, drawn again in turn.
constexpr int RecordedFrames = 240;


std::string SceneName(const BaseScene* scene) {
  if (!scene) return "none";
  return scene->LayoutNames.empty() ? "a scene without layouts" : "\"" + scene->LayoutNames.front() + "\"";
}

class LevelSession {
 public:
  // The game started and the level in play; else what went wrong.
  std::string Start(bool window) {
    ResetAllGlobals();
    InstallGameServices();
    GameFrameClock.Source = &Clock;
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    std::string settings = WindowedFirstLaunchSettings;
    ScrambleText(settings);
    std::ofstream(User.Path() + "/settings.txt", std::ios::binary) << settings;
    if (window) {
      std::string failure = OpenWindow();
      if (!failure.empty()) return failure;
    } else {
      auto renderer = std::make_unique<RecordingRenderer>();
      renderer->Width = RecordedWidth;
      renderer->Height = RecordedHeight;
      // Without screen-sized textures the level's still part is not composed: the recorded frames
      // draw all of it every frame, as a naive frame does.
      renderer->ClaimNpot = false;
      Recording = renderer.get();
      Graphics.UseRenderer(std::move(renderer));
    }
    Game.StartGame();
    for (int frame = 0; frame < WarmUpFrames; ++frame) Frame();
    if (!StartupFailure.empty()) return "start-up failed: " + StartupFailure;
    if (StartupStep != StartupStepCount) return "start-up did not end within " + std::to_string(WarmUpFrames) + " frames";
    if (CurrentScene != &GameSceneInstance || !CurrentField) {
      return "level " + std::to_string(PlayedLevel) + " is not in play after " + std::to_string(WarmUpFrames) +
             " frames; the scene shown is " + SceneName(CurrentScene);
    }
    return "";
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
    // As the main loop: a frame that drew again just what the window shows is not shown.
    if (GameWindow && Graphics.Renderer->FrameChanged()) Host().SwapBuffers();
    if (!Recording) return;
    if (Floor) Floor->Record(*Recording, KeepForFloor);
    Recording->ClearLog();
  }

  static void SwapBuffers() { Host().SwapBuffers(); }

  RecordingRenderer* Recording = nullptr;
  // Where the recorded frames go, and whether this frame is one to keep.
  PlainFrames* Floor = nullptr;
  bool KeepForFloor = false;

 private:
  static BenchmarkPlatform& Host() {
    static BenchmarkPlatform* platform = new BenchmarkPlatform;
    return *platform;
  }

  std::string OpenWindow() {
    // Frames are to be counted as fast as they come, not at the display's refresh.
    setenv("vblank_mode", "0", 1);
    if (!std::getenv("DISPLAY")) return "no DISPLAY to open a window on (run under xvfb-run)";
    if (!Host().Init()) return std::string("SDL can't open a display: ") + Host().Error();
    GameWindow = std::make_unique<Window>(Host());
    if (!GameWindow->Handle) return std::string("no window could be made: ") + Host().Error();
    MainWindow = GameWindow.get();
    Host().ShowMainWindow(WindowShow::Normal);
    auto renderer = std::make_unique<RendererGLSDL2>();
    renderer->PaceToDisplay = false;
    Graphics.UseRenderer(std::move(renderer));
    return "";
  }

  // Whatever the start-up leads to, on to the level of the test; then chains, each dragged one cell
  // a frame.
  void Script() {
    if (StartupStep != StartupStepCount || PendingScene) return;
    if (CurrentScene == &ComicsSceneInstance && !ComicsSceneInstance.HasAnswered()) {
      ComicsSceneInstance.OnBack();
      return;
    }
    if (CurrentScene == &MapSceneInstance && !Switched) {
      OpenPlayedLevel();
      return;
    }
    if (CurrentScene != &GameSceneInstance || !CurrentField) return;
    if (!Switched) {
      GameSceneInstance.Close(false);
      CurrentScene = nullptr;
      OpenPlayedLevel();
      return;
    }
    Drag(*CurrentField);
  }

  void Drag(Field& field) {
    CurrentLevel.FullMoves = EnoughMoves;
    Hand.Next(field, Game);
  }

  void OpenPlayedLevel() {
    Switched = true;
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
  ChainDrag Hand;
};

// The level's frames recorded headless for the floor, or an empty set with the failure.
std::string RecordFloor(PlainFrames& floor) {
  LevelSession session;
  session.Floor = &floor;
  std::string failure = session.Start(false);
  session.KeepForFloor = true;
  for (int frame = 0; failure.empty() && frame < RecordedFrames; ++frame) session.Frame();
  session.Stop();
  return failure;
}

void BM_LevelFrameBesidePlainOpenGL(benchmark::State& state) {
  PlainFrames floor;
  std::string failure = RecordFloor(floor);
  if (!failure.empty()) {
    state.SkipWithError(("recording the floor: " + failure).c_str());
    return;
  }
  LevelSession session;
  failure = session.Start(true);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  floor.Upload();
  int width = MainWindow->ClientWidth;
  int height = MainWindow->ClientHeight;
  BatchTimes game;
  BatchTimes plain;
  for (auto _ : state) {
    game.Run([&] { session.Frame(); });
    plain.Run([&] {
      floor.DrawNext(width, height);
      LevelSession::SwapBuffers();
    });
    PlainFrames::HandTheWindowBack();
  }
  state.counters["game_ms"] = game.WallMs / game.Frames;
  state.counters["plain_ms"] = plain.WallMs / plain.Frames;
  state.counters["ratio"] = game.WallMs / plain.WallMs;
  state.counters["game_cpu_ms"] = game.CpuMs / game.Frames;
  state.counters["plain_cpu_ms"] = plain.CpuMs / plain.Frames;
  state.counters["cpu_ratio"] = game.CpuMs / plain.CpuMs;
  state.counters["plain_screens"] = floor.CoverageInScreens(width, height);
  state.counters["draw_calls"] = Graphics.DrawCallCount;
  session.Stop();
}
BENCHMARK(BM_LevelFrameBesidePlainOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(15.0);

void BM_LevelFrameRecording(benchmark::State& state) {
  LevelSession session;
  std::string failure = session.Start(false);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  int drawCalls = 0;
  int triangles = 0;
  for (auto _ : state) {
    session.Frame();
    drawCalls = Graphics.DrawCallCount;
    triangles = Graphics.TriangleCount;
  }
  state.counters["draw_calls"] = benchmark::Counter(drawCalls);
  state.counters["triangles"] = benchmark::Counter(triangles);
  session.Stop();
}
BENCHMARK(BM_LevelFrameRecording)->Unit(benchmark::kMillisecond);

}  // namespace
