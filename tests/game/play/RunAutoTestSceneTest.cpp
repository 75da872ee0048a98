/*
 * Runs whole automatic test sequences without a window and checks how they end and what they leave
 * behind. Each test supplies a tiny level and a description of the runs, and passes a callback
 * that watches the game and steps in while it is under way. Afterwards the exit code, the reports
 * and the global state are examined.
 */
#include "game/play/RunAutoTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/platform/RunGame.h"
#include "engine/platform/WindowEvent.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/state/ResourceKind.h"
#include "tests/game/play/DefaultLevelAutoTests.h"
#include "tests/game/play/HeadlessAutoTests.h"
#include "tests/game/play/TinyLevels.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Goes through the current scene's touch handlers, down and then up at the button's centre, as a
// tap would.
void PressPauseButton(GameFunctions& game) {
  const Button& pause = *RunAutoTestSceneInstance.PauseButton;
  game.CurrentScene()->OnTouchDown(pause.CenterX, pause.CenterY);
  game.CurrentScene()->OnTouchUp(pause.CenterX, pause.CenterY);
}

// The focus comes back at once, so the brief loss alone has to be enough to ask for the stop.
void LoseAndRegainFocus(GameFunctions& game) {
  WindowEvent event;
  event.Type = WindowEvent::Kind::Deactivate;
  WindowProc(event, game);
  event.Type = WindowEvent::Kind::Activate;
  WindowProc(event, game);
}

TEST(RunAutoTestScene, AStopAskedForMidRunEndsTheSequenceAfterThatRunWithItsReport) {
  struct Case {
    const char* Label;
    std::function<void(GameFunctions&)> Stop;
  };
  const Case cases[] = {
      {"the pause button", PressPauseButton},
      {"the window losing the focus", LoseAndRegainFocus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Both cases run a whole game in this one process, so the second must not inherit globals from
    // the first.
    ResetAllGlobals();
    TemporaryFolder home;
    bool stopped = false;
    bool paused = false;
    // Test a asks for three runs and test b for one. A stop during the first run must leave one
    // report, with a single run in it, and nothing from b.
    HeadlessAutoTestRun run = RunAutoTestsHeadless(
        home.Path(),
        {{"level901.lvl", TinyLevel(2)},
         {"autotests.desc",
          "Enabled=1\n<AutoTest>\n{\n Pack=a\n Level=901\n Runs=3\n}\n<AutoTest>\n{\n Pack=b\n Level=901\n Runs=1\n}\n"}},
        [&](GameFunctions& game) {
          // The callback may come before the scene or its field exists, so both are checked before
          // the field is read.
          if (game.CurrentScene() != &RunAutoTestSceneInstance || !CurrentField) return;
          // The stop is sent a single time, and not before the level is in play and its pause
          // button exists.
          if (!stopped && CurrentField->State == Play && RunAutoTestSceneInstance.PauseButton) {
            c.Stop(game);
            stopped = true;
          }
          // Nothing covers the level: no pause dialog, no continue offer.
          if (RunAutoTestSceneInstance.Covered) paused = true;
        });
    // Shows that the stop was really sent; otherwise the checks below would say nothing about it.
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(paused);
    EXPECT_EQ(run.StartupFailure, "");
  EXPECT_EQ(run.ExitCode, 0);
    EXPECT_LT(run.Frames, HeadlessAutoTestRun::FrameLimit) << "the game quits by itself";
    ASSERT_EQ(run.Reports.size(), 1u) << "the stopped test's report only";
    EXPECT_EQ(run.Reports[0].Name.rfind("autotest_a901_", 0), 0u);
    std::vector<std::string> lines = SplitReport(run.Reports[0].Text, "\r\n");
    ASSERT_EQ(lines.size(), 2u) << "the run under way is played to its end and reported";
    EXPECT_EQ(SplitReport(lines[1], "\t")[1], "2");
  }
}

TEST(RunAutoTestScene, ARunBooksNoProgressScoreOrGold) {
  TemporaryFolder home;
  // -1 marks a value not yet read, as the callback tests for a negative number.
  int goldBefore = -1;
  int progressBefore = -1;
  HeadlessAutoTestRun run = RunAutoTestsHeadless(
      home.Path(),
      {{"level001.lvl", TinyLevel(2)},
       {"autotests.desc", "Enabled=1\n<AutoTest>\n{\n Pack=a\n Level=1\n Runs=1\n AddEndLevelBonus=1\n}\n"}},
      [&](GameFunctions& game) {
        // Reads the values the first time the test scene is current, then leaves them alone, so
        // they date from before the run's end.
        if (goldBefore >= 0 || game.CurrentScene() != &RunAutoTestSceneInstance) return;
        goldBefore = Settings.Money[GoldResource];
        progressBefore = LevelPacks.Packs[0].Levels[0].Progress;
      });
  EXPECT_EQ(run.StartupFailure, "");
  EXPECT_EQ(run.ExitCode, 0);
  ASSERT_EQ(run.Reports.size(), 1u);
  EXPECT_EQ(Settings.Money[GoldResource], goldBefore);
  EXPECT_EQ(LevelPacks.Packs[0].Levels[0].Progress, progressBefore) << "level 1 is not booked as played";
}

}  // namespace
