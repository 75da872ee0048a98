// What the game holds in memory on its first launch: the real game full screen on Mesa's OpenGL
// (run under xvfb-run -s '-screen 0 1280x720x24' to measure at 1280 x 720) with the real sound
// back end (SDL_AUDIODRIVER=dummy where there is no sound device), from start-up through the
// splash, the title and the opening comic (tapped through) into level 1, which a script then plays
// for 30 seconds of game time. It prints the process's peak resident memory (VmHWM of
// /proc/self/status) and its resident memory at the end, in megabytes, and the size of the screen
// the game drew. The peak is the process's own, so run this program once for each figure. Goal: a
// peak of at most 150 MB.
// bench/autotest_memory.sh gives the memory through a long run of autotests.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/gui/BaseScene.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/Window.h"
#include "engine/platform/sdl/PlatformSDL2.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ChainDrag.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr std::int64_t FrameMicroseconds = 16667;
constexpr int FramesPerSecond = 60;
constexpr int PlayedSeconds = 30;
// The splash, the title and the comic take far fewer frames than this.
constexpr int MostFramesBeforeTheLevel = 20000;
// The comic turns a page at a tap once the page has been shown a while.
constexpr int FramesBetweenTaps = 30;
// A first launch's settings, full screen; every save of the file holds the resources, and one without
// them would be set aside as unreadable.
constexpr const char* FullScreenSettings = "FullScreen=1\nMoney={ 0, 0, 5, 1 }\n";
constexpr const char* SetAsideSettings = "/settings-unreadable-1.txt";
constexpr double KilobytesPerMegabyte = 1024;

// A line of /proc/self/status such as "VmHWM:  123456 kB", in megabytes; 0 when it is missing.
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word != key + ":") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / KilobytesPerMegabyte;
  }
  return 0;
}


class FirstLaunch {
 public:
  // The game started full screen on a first launch; false when there is no window to open.
  bool Start() {
    ResetAllGlobals();
    InstallGameServices();
    GameFrameClock.Source = &Clock;
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    std::string settings = FullScreenSettings;
    ScrambleText(settings);
    std::ofstream(User.Path() + "/settings.txt", std::ios::binary) << settings;
    if (!std::getenv("DISPLAY") || !Host().Init()) return false;
    GameWindow = std::make_unique<Window>(Host());
    if (!GameWindow->Handle) return false;
    MainWindow = GameWindow.get();
    Host().ShowMainWindow(WindowShow::Normal);
    Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
    Game.StartGame();
    return true;
  }

  // Frames until level 1 is in play, tapping the comic on; false when it never came.
  bool ReachTheLevel() {
    for (int frame = 0; frame < MostFramesBeforeTheLevel; ++frame) {
      if (CurrentScene == &GameSceneInstance && CurrentField) return true;
      if (CurrentScene == &ComicsSceneInstance && frame % FramesBetweenTaps == 0) Tap();
      Frame();
    }
    return false;
  }

  // The level played by chains, each dragged one cell a frame.
  void PlayFor(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      DragChains();
      Frame();
    }
  }

  // Whether the game took the settings file as it was written.
  bool SettingsTaken() const { return !std::filesystem::exists(User.Path() + SetAsideSettings); }

  void Stop() {
    Game.ShutdownGame();
    MainWindow = nullptr;
    GameWindow.reset();
    ResetAllGlobals();
  }

 private:
  static PlatformSDL2& Host() {
    static PlatformSDL2* platform = new PlatformSDL2;
    return *platform;
  }

  void Frame() {
    Game.UpdateFrame();
    Game.RenderFrame();
    if (Graphics.Renderer->FrameChanged()) Host().SwapBuffers();
  }

  void Tap() {
    float x = Graphics.ScreenWidth / 2;
    float y = Graphics.ScreenHeight / 2;
    WindowProc({WindowEvent::Kind::LeftDown, x, y}, Game);
    WindowProc({WindowEvent::Kind::LeftUp, x, y}, Game);
  }

  void DragChains() {
    if (CurrentScene != &GameSceneInstance || !CurrentField) return;
    Hand.Next(*CurrentField, Game);
  }

  TemporaryFolder User;
  SteppingClock Clock{FrameMicroseconds};
  GlowstoneTrekGame Game;
  std::unique_ptr<Window> GameWindow;
  ChainDrag Hand;
};

void BM_LevelOneOnFirstLaunch(benchmark::State& state) {
  for (auto _ : state) {
    FirstLaunch game;
    if (!game.Start()) {
      state.SkipWithError("no window to draw in (run under xvfb-run)");
      return;
    }
    if (!game.ReachTheLevel()) {
      state.SkipWithError("level 1 never came on screen");
      game.Stop();
      return;
    }
    if (!game.SettingsTaken()) {
      state.SkipWithError("the game set the settings file aside");
      game.Stop();
      return;
    }
    game.PlayFor(PlayedSeconds * FramesPerSecond);
    state.counters["screen_width"] = Graphics.ScreenWidth;
    state.counters["screen_height"] = Graphics.ScreenHeight;
    state.counters["peak_rss_mb"] = StatusMegabytes("VmHWM");
    state.counters["rss_mb"] = StatusMegabytes("VmRSS");
    // What the resident memory is made of at the end: the libraries' and the program's mapped
    // files (code and read-only data, the driver's among them) and memory of its own.
    state.counters["rss_file_mb"] = StatusMegabytes("RssFile");
    state.counters["rss_anon_mb"] = StatusMegabytes("RssAnon");
    game.Stop();
  }
}
BENCHMARK(BM_LevelOneOnFirstLaunch)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
