#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "app/GlowstoneTrekGame.h"
#include "engine/EngineServices.h"
#include "engine/graphics/null/NullRenderer.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/SteppingClock.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/sound/null/SoundHostImpl_Null.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/WholeFile.h"

// The automatic player run as the game runs it, in this process: the game from its start on the
// shipped data (GLOWSTONETREK_RUN_DATA_DIR), headless on the null renderer and sound, on a frame
// clock that moves on by a fixed step at each read, with the files given put into the per-user
// folder of a home folder first ("autotests.desc", levels that shadow the shipped ones). The
// caller resets the globals around it.
struct HeadlessAutoTestRun {
  // A run that has not quit by itself after this many frames is closed.
  static constexpr int FrameLimit = 400000;
  static constexpr std::int64_t FrameMicroseconds = 66000;
  static constexpr int ScreenWidth = 1280;
  static constexpr int ScreenHeight = 720;
  static constexpr long DrawEvery = 16;

  struct Report {
    std::string Name;
    std::string Text;
  };

  int ExitCode = -1;
  int Frames = 0;
  // What start-up could not do without; empty when it went well.
  std::string StartupFailure;
  // Every autotest report of the per-user folder, by name.
  std::vector<Report> Reports;
};

inline std::string HeadlessUserFolder(const std::string& home) { return home + "/Brightwerk/GlowstoneTrek"; }

inline std::vector<HeadlessAutoTestRun::Report> ReadAutoTestReports(const std::string& userFolder) {
  std::vector<HeadlessAutoTestRun::Report> reports;
  for (const auto& entry : std::filesystem::directory_iterator(userFolder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("autotest_", 0) == 0) reports.push_back({name, ReadWholeFile(entry.path())});
  }
  std::sort(reports.begin(), reports.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
  return reports;
}

// The game as the main loop calls it, with something done after each frame's update, drawing one
// frame of every DrawEvery as the end-to-end run of the real program does.
class WatchedAutoTestGame : public GameFunctions {
 public:
  explicit WatchedAutoTestGame(std::function<void(GameFunctions&)> afterUpdate) : AfterUpdate(std::move(afterUpdate)) {}

  void StartGame() override { Game.StartGame(); }
  void UpdateFrame() override {
    Game.UpdateFrame();
    if (AfterUpdate) AfterUpdate(*this);
  }
  void RenderFrame() override {
    if (Frame++ % HeadlessAutoTestRun::DrawEvery == 0) Game.RenderFrame();
  }
  void ShutdownGame() override { Game.ShutdownGame(); }
  SceneInput* CurrentScene() override { return Game.CurrentScene(); }
  void ClearCustomCursorSetting() override { Game.ClearCustomCursorSetting(); }

  GlowstoneTrekGame Game;
  std::function<void(GameFunctions&)> AfterUpdate;
  long Frame = 0;
};

struct HeadlessUserFile {
  std::string Name;
  std::string Bytes;
};

inline HeadlessAutoTestRun RunAutoTestsHeadless(const std::string& home, const std::vector<HeadlessUserFile>& files,
                                                std::function<void(GameFunctions&)> afterUpdate = {}) {
  std::string userFolder = HeadlessUserFolder(home);
  std::filesystem::create_directories(userFolder);
  for (const HeadlessUserFile& file : files) {
    std::ofstream(std::filesystem::path(userFolder) / file.Name, std::ios::binary) << file.Bytes;
  }
  ScopedEnvironment userData("XDG_DATA_HOME", home.c_str());
  ScopedWorkingFolder workingFolder(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string());
  InstallGameServices();
  auto renderer = std::make_unique<NullRenderer>();
  renderer->Width = HeadlessAutoTestRun::ScreenWidth;
  renderer->Height = HeadlessAutoTestRun::ScreenHeight;
  Graphics.UseRenderer(std::move(renderer));
  SoundBackEndFactory = [] { return std::make_unique<SoundHostImpl_Null>(); };
  SteppingClock clock(HeadlessAutoTestRun::FrameMicroseconds);
  GameFrameClock = FrameClock(&clock);
  HeadlessPlatform platform;
  platform.FrameLimit = HeadlessAutoTestRun::FrameLimit;
  WatchedAutoTestGame game(std::move(afterUpdate));
  HeadlessAutoTestRun run;
  RunGame(platform, game);
  run.ExitCode = game.Game.ExitCode();
  run.Frames = platform.SwapCount;
  run.StartupFailure = StartupFailure;
  run.Reports = ReadAutoTestReports(userFolder);
  return run;
}
