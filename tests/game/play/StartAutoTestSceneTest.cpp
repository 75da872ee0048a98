/*
 * Runs the whole game without a window on lists of automatic tests and judges it by its exit code,
 * its frame count and the reports it leaves. Each test writes its input files into a temporary
 * home folder, and two of them also watch the running game through a callback that reads the
 * shared current scene and level id.
 */
#include "game/play/StartAutoTestScene.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "game/GameServices.h"
#include "game/play/GameHud.h"
#include "tests/game/play/DefaultLevelReportChecks.h"
#include "tests/game/play/HeadlessAutoTests.h"
#include "tests/game/play/TinyLevels.h"
#include "tests/support/TemporaryFolder.h"

namespace {

std::string AutoTestBlock(const std::string& pack, int level, int runs) {
  return "<AutoTest>\n{\n Pack=" + pack + "\n Level=" + std::to_string(level) + "\n Runs=" + std::to_string(runs) +
         "\n}\n";
}

std::size_t LineCount(const std::string& report) { return SplitReport(report, "\r\n").size(); }

TEST(StartAutoTestScene, PlaysEveryTestItsRunsThenQuitsWithAReportEach) {
  TemporaryFolder home;
  std::set<int> levelsPlayed;
  // The renderer ids the level's background had while it was played.
  std::map<int, std::set<int>> backgroundUploads;
  // Pack a plays a level of two moves twice, b asks for no runs, and c plays a level of one move
  // once.
  HeadlessAutoTestRun run = RunAutoTestsHeadless(
      home.Path(),
      {{"level901.lvl", TinyLevel(2)},
       {"level902.lvl", TinyLevel(1)},
       {"autotests.desc", "Enabled=1\n" + AutoTestBlock("a", 901, 2) + AutoTestBlock("b", 901, 0) + AutoTestBlock("c", 902, 1)}},
      [&levelsPlayed, &backgroundUploads](GameFunctions& game) {
        // The level id counts only while the automatic player's scene is current; in other scenes
        // it may not belong to a level being played.
        if (game.CurrentScene() != &RunAutoTestSceneInstance) return;
        levelsPlayed.insert(CurrentLevelId.Id);
        Texture* background = LevelBackground(CurrentLevelId.Id);
        if (background && background->RendererId != Texture::NotUploaded) {
          // A set keeps one entry however many frames see the same id, so a second entry means the
          // texture was uploaded again under another id.
          backgroundUploads[CurrentLevelId.Id].insert(background->RendererId);
        }
      });
  EXPECT_EQ(run.StartupFailure, "");
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_LT(run.Frames, HeadlessAutoTestRun::FrameLimit) << "the game quits by itself";
  // The checks below index the reports, so a wrong count has to end the test here.
  ASSERT_EQ(run.Reports.size(), 3u);
  // rfind from position 0 matches only at the start, which leaves the rest of the name unchecked.
  EXPECT_EQ(run.Reports[0].Name.rfind("autotest_a901_", 0), 0u);
  EXPECT_EQ(LineCount(run.Reports[0].Text), 3u) << "the header and two runs";
  EXPECT_EQ(run.Reports[1].Name.rfind("autotest_b901_", 0), 0u);
  EXPECT_EQ(LineCount(run.Reports[1].Text), 1u) << "no runs, the header only";
  EXPECT_EQ(run.Reports[2].Name.rfind("autotest_c902_", 0), 0u);
  EXPECT_EQ(LineCount(run.Reports[2].Text), 2u);
  EXPECT_EQ(levelsPlayed, (std::set<int>{901, 902})) << "the level played is the level selected";
  EXPECT_EQ(backgroundUploads[901].size(), 1u) << "the two runs of one level keep its textures";
  EXPECT_EQ(backgroundUploads[902].size(), 1u);
  for (const auto& report : run.Reports) {
    std::vector<std::string> lines = SplitReport(report.Text, "\r\n");
    // Row 0 is the header, so the report of b, with no runs, adds nothing to check here.
    for (std::size_t row = 1; row < lines.size(); ++row) {
      std::vector<std::string> fields = SplitReport(lines[row], "\t");
      ASSERT_EQ(fields.size(), 18u);
      // "autotest_" is nine characters long, so Name[9] is the first letter of the pack: a played
      // the level of two moves, c the one of one.
      EXPECT_EQ(fields[1], report.Name[9] == 'a' ? "2" : "1") << "every move of the level was made";
    }
  }
}

TEST(StartAutoTestScene, ALevelThatCannotBeReadIsSkippedNotPlayedUnderItsNumber) {
  TemporaryFolder home;
  std::vector<int> levelsPlayed;
  HeadlessAutoTestRun run = RunAutoTestsHeadless(
      home.Path(),
      {{"level901.lvl", TinyLevel(1)},
       {"autotests.desc", "Enabled=1\n" + AutoTestBlock("a", 901, 1) + AutoTestBlock("gone", 950, 1) + AutoTestBlock("c", 901, 1)}},
      [&levelsPlayed](GameFunctions& game) {
        if (game.CurrentScene() == &RunAutoTestSceneInstance &&
            (levelsPlayed.empty() || levelsPlayed.back() != CurrentLevelId.Id)) {
          levelsPlayed.push_back(CurrentLevelId.Id);
        }
      });
  EXPECT_EQ(run.StartupFailure, "");
  EXPECT_EQ(run.ExitCode, 0);
  // Three tests are listed but 950 has no level file here, so it must leave no report, and the
  // test after it must still run.
  ASSERT_EQ(run.Reports.size(), 2u);
  EXPECT_EQ(run.Reports[0].Name.rfind("autotest_a901_", 0), 0u);
  EXPECT_EQ(run.Reports[1].Name.rfind("autotest_c901_", 0), 0u);
  EXPECT_EQ(levelsPlayed, (std::vector<int>{901}));
}

TEST(StartAutoTestScene, PlaysEveryDefaultLevelAndReportsEachRun) {
  std::vector<DefaultLevel> levels = ReadDefaultLevels();
  // A short or empty list would let the rest pass with little played.
  ASSERT_GE(levels.size(), 30u);
  std::vector<PlannedAutoTest> plan = PlanDefaultLevelTests(levels, 2);
  TemporaryFolder home;
  // Only the list of tests is handed over, made from the same plan that the reports are checked
  // against below.
  HeadlessAutoTestRun run = RunAutoTestsHeadless(home.Path(), {{"autotests.desc", AutoTestListText(plan)}});
  EXPECT_EQ(run.StartupFailure, "");
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_LT(run.Frames, HeadlessAutoTestRun::FrameLimit);
  CheckDefaultLevelReports(run.Reports, plan, levels);
}

}  // namespace
