// The processor time of the whole process (every thread, Mesa's drawing threads included, from
// getrusage) while each still screen of a first launch is shown: the title while it loads, the
// opening comic, the first level waiting for a move, and the map. The game runs in its own main
// loop with its frame pacing, in a real 1280 x 720 window on Mesa's OpenGL (run under xvfb-run -s
// '-screen 0 1280x1024x24'). Goals: the title and the comic at most 0.5 core, the map and a level
// at most 1 core. Prints one line per screen; exits with 1 when a screen never came.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "bench/BenchmarkPlatform.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/gl/RendererGLSDL2.h"
#include "engine/platform/FolderPaths.h"
#include "engine/platform/RunGame.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "meta/MetaServices.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1000000;
// A screen is measured once it has settled (faded in, its pictures loaded), for a few seconds.
constexpr std::int64_t SettleMicroseconds = 1 * MicrosecondsPerSecond;
constexpr std::int64_t MeasureMicroseconds = 4 * MicrosecondsPerSecond;
// A screen that has not come by then never will.
constexpr std::int64_t GiveUpMicroseconds = 60 * MicrosecondsPerSecond;

std::int64_t ProcessCpuMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto micro = [](const timeval& t) { return static_cast<std::int64_t>(t.tv_sec) * MicrosecondsPerSecond + t.tv_usec; };
  return micro(usage.ru_utime) + micro(usage.ru_stime);
}

struct Screen {
  const char* Name;
  double GoalCores;
  // Whether the screen is shown and still.
  bool (*Shown)();
  // What a player does to leave it for the next one; null where the game moves on by itself.
  void (*Leave)();
  // Measured for as long as it shows, rather than for a while once it has settled.
  bool WholeStay;
};

bool TitleShown() { return CurrentScene == &TitleScreenInstance; }
bool ComicShown() { return CurrentScene == &ComicsSceneInstance; }
bool LevelWaitsForAMove() {
  return CurrentScene == &GameSceneInstance && CurrentField &&
         (CurrentField->State == Play || CurrentField->State == Tutorial);
}
bool MapShown() { return CurrentScene == &MapSceneInstance && !PendingScene; }
void SkipComic() { ComicsSceneInstance.OnBack(); }
void OpenMap() { MapSceneInstance.SwitchTo(); }

const Screen Screens[] = {
    // The title shows while the game loads, and nothing else: measured loading included.
    {"title", 0.5, TitleShown, nullptr, true},
    {"comic", 0.5, ComicShown, SkipComic, false},
    {"level", 1.0, LevelWaitsForAMove, OpenMap, false},
    {"map", 1.0, MapShown, nullptr, false},
};

// The game as the main loop calls it, shown screen by screen while the processor time is taken.
class ScreenTour : public GameFunctions {
 public:
  explicit ScreenTour(Platform& platform) : Host(platform) {}

  void StartGame() override {
    Game.StartGame();
    Began = Host.SteadyMicroseconds();
  }
  void UpdateFrame() override {
    Game.UpdateFrame();
    Follow();
  }
  void RenderFrame() override { Game.RenderFrame(); }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

  bool Failed = false;

 private:
  void Follow() {
    if (Index == std::size(Screens)) return;
    std::int64_t now = Host.SteadyMicroseconds();
    if (now - Began > GiveUpMicroseconds) return GiveUp();
    const Screen& screen = Screens[Index];
    bool whole = screen.WholeStay;
    if (!Measuring) {
      if (!screen.Shown()) return;
      if (!SettledSince) SettledSince = now;
      if (!whole && now - SettledSince < SettleMicroseconds) return;
      Start(now);
      return;
    }
    bool over = whole ? !screen.Shown() : now - FromWall >= MeasureMicroseconds;
    if (!over) return;
    Report(screen, now);
    Next();
  }

  void Start(std::int64_t now) {
    Measuring = true;
    FromWall = now;
    FromCpu = ProcessCpuMicroseconds();
  }

  void Report(const Screen& screen, std::int64_t now) {
    double cores = static_cast<double>(ProcessCpuMicroseconds() - FromCpu) / static_cast<double>(now - FromWall);
    std::printf("%-6s %5.2f cores over %4.1f s (goal %.1f)%s\n", screen.Name, cores,
                static_cast<double>(now - FromWall) / MicrosecondsPerSecond, screen.GoalCores,
                cores <= screen.GoalCores ? "" : "  over the goal");
    std::fflush(stdout);
  }

  void Next() {
    const Screen& screen = Screens[Index];
    Measuring = false;
    SettledSince = 0;
    if (screen.Leave) screen.Leave();
    if (++Index == std::size(Screens)) QuitGame();
  }

  void GiveUp() {
    std::printf("%s: never shown within %lld s\n", Screens[Index].Name,
                static_cast<long long>(GiveUpMicroseconds / MicrosecondsPerSecond));
    Failed = true;
    Index = std::size(Screens);
    QuitGame();
  }

  Platform& Host;
  GlowstoneTrekGame Game;
  std::size_t Index = 0;
  bool Measuring = false;
  std::int64_t Began = 0;
  std::int64_t SettledSince = 0;
  std::int64_t FromWall = 0;
  std::int64_t FromCpu = 0;
};

}  // namespace

int main() {
  // A first launch with a per-user folder of its own, on the shipped data.
  TemporaryFolder user;
  setenv("XDG_DATA_HOME", user.Path().c_str(), 1);
  std::string settings = WindowedFirstLaunchSettings;
  ScrambleText(settings);
  std::ofstream(GetUserFolderPath() + "/settings.txt", std::ios::binary) << settings;
  if (chdir(GLOWSTONETREK_RUN_DIR) != 0) {
    std::printf("can't enter %s\n", GLOWSTONETREK_RUN_DIR);
    return 1;
  }
  InstallGameServices();
  BenchmarkPlatform platform;
  if (!platform.Init()) {
    std::printf("no display to open a window on (%s): run under xvfb-run\n", platform.Error());
    return 1;
  }
  Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
  ScreenTour tour(platform);
  RunGame(platform, tour);
  return tour.Failed ? 1 : 0;
}
