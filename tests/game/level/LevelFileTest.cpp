/*
 * Checks how a Level takes its description from text and from mounted files, and what remains from
 * one read to the next. Two sample texts do most of the work: the first sets many keys, and the
 * second leaves out those that carry over, so reading them in turn separates kept values from
 * cleared ones. Failed reads are checked for what they keep and what they reset. The last tests
 * load scrambled files through the shared CurrentLevel, ObstacleTypes and GameplaySettings, which
 * hold their state beyond a single test.
 */
#include <gtest/gtest.h>

#include "game/GameServices.h"
#include "game/level/Level.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

// Several values here are incomplete on purpose of the checks below: the field has two rows,
// Tutorial3 is absent, and InGameActions names a number beyond the six flags.
const char* const FirstLevel =
    "<Level>\n"
    "{\n"
    "   SetName=cave_\n"
    "   Mode=2\n"
    "   Subset={1, 2, 3}\n"
    "   Random={2, 1, 1}\n"
    "   ChipsToCut={5, 0, 3}\n"
    "   BonusesToCut={0, 1}\n"
    "   SeparateLightningBonusesToCut=1\n"
    "   CompleteScore=1000\n"
    "   SilverScore=2000\n"
    "   GoldScore=3000\n"
    "   FullMoves=20\n"
    "   Field={\n"
    "      1 2 3 1 2 3 1 2\n"
    "      2x 3 1 - - 1 2 3\n"
    "   }\n"
    "   Tutorial1={1, 0, 1, 1, 1, 2}\n"
    "   Tutorial2={-1, -1}\n"
    "   Tutorial4={3, 3}\n"
    "   TutorialAnimation1={1, 0, 1, 2}\n"
    "   InGameActions={0, 1, 4, 9}\n"
    "   InGameActionTutorialIdx=1\n"
    "   BombBonusIdx=2\n"
    "}\n";

// Leaves out every key that carries over.
const char* const SecondLevel =
    "<Level>\n"
    "{\n"
    "   FullTime=45\n"
    "   CompleteScore=500\n"
    "}\n";

// The test framework builds a new fixture for each test, so the level starts out unread.
// GameplaySettings is shared and does not start anew with it.
class LevelFileTest : public testing::Test {
 protected:
  Level level;
};

TEST_F(LevelFileTest, ReadsTheLevelBlock) {
  ASSERT_TRUE(level.ReadLevelText("level001.lvl", FirstLevel));
  EXPECT_EQ(level.SetName, "cave_");
  EXPECT_EQ(level.Mode, CollectGoal);
  EXPECT_EQ(level.Subset, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(level.Random, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(level.ChipsToCut, (std::vector<int>{5, 0, 3}));
  EXPECT_TRUE(level.SeparateLightningBonusesToCut);
  EXPECT_FALSE(level.SeparateFireballBonusesToCut);
  EXPECT_EQ(level.GoldScore, 3000);
  EXPECT_EQ(level.FullMoves, 20);
  EXPECT_FALSE(level.IsTimed());
  // Reading keeps just the rows the file wrote; extending them to eight is left to PrepareLevel.
  ASSERT_EQ(level.Rows.size(), 2u);
  EXPECT_EQ(level.Rows[1], "      2x 3 1 - - 1 2 3") << "codes are trimmed when the row is parsed";
  // Tutorial1 and Tutorial2 are read, Tutorial3 is missing, and so Tutorial4 is not reached.
  ASSERT_EQ(level.TutorialSteps.size(), 2u) << "steps stop at the first missing number";
  EXPECT_EQ(level.TutorialSteps[0], (std::vector<int>{1, 0, 1, 1, 1, 2}));
  EXPECT_EQ(level.TutorialAnimations.size(), 1u);
  // The file lists 0, 1, 4 and 9. Entries 0 and 4 become true, 1 is refused although it lies in
  // range, and 9 is beyond the six flags.
  EXPECT_EQ(level.InGameActions, (std::array<bool, 6>{true, false, false, false, true, false}))
      << "change gravity and unknown actions are never enabled";
  EXPECT_EQ(level.InGameActionTutorialIdx, 1);
  // The level's index keys are stored in the shared GameplaySettings, not in the Level.
  // BombBonusIdx=2 arrives there, while the omitted lightning index is 0.
  EXPECT_EQ(GameplaySettings.BombBonus.Index, 2);
  EXPECT_EQ(GameplaySettings.LightningBonus.Index, 0);
  EXPECT_EQ(level.Session.LevelName, "level001.lvl");
}

TEST_F(LevelFileTest, OmittedKeysCarryOverAndTheRestIsCleared) {
  ASSERT_TRUE(level.ReadLevelText("level001.lvl", FirstLevel));
  // Builds the spawn table between the two reads, so the check on Random below can tell the
  // carried weights from the table made from them.
  level.PrepareLevel();
  level.Session.Boosters = {3};
  ASSERT_TRUE(level.ReadLevelText("level002.lvl", SecondLevel));
  EXPECT_EQ(level.SetName, "cave_");
  EXPECT_EQ(level.Mode, CollectGoal);
  EXPECT_EQ(level.Random, (std::vector<int>{2, 1, 1})) << "the weights, not the previous spawn table";
  EXPECT_EQ(level.ChipsToCut, (std::vector<int>{5, 0, 3}));
  EXPECT_FALSE(level.SeparateLightningBonusesToCut);
  EXPECT_EQ(level.FullMoves, 0);
  EXPECT_TRUE(level.IsTimed());
  EXPECT_EQ(level.SilverScore, 0);
  EXPECT_TRUE(level.Rows.empty());
  EXPECT_TRUE(level.TutorialSteps.empty());
  EXPECT_EQ(level.InGameActions, (std::array<bool, 6>{}));
  EXPECT_EQ(level.InGameActionTutorialIdx, -1);
  // The first level set this shared index to 2. A level that omits the key must put it back to 0,
  // or the earlier choice would leak into it.
  EXPECT_EQ(GameplaySettings.BombBonus.Index, 0);
  EXPECT_TRUE(level.Session.Boosters.empty());
  ASSERT_TRUE(level.PrepareLevel());
  // The carried weights 2, 1, 1 sum to 4, so the running sums 2, 3 and 4 become 500, 750 and 1000
  // per mille.
  EXPECT_EQ(level.SpawnTable, (std::vector<int>{500, 750, 1000}));
}

TEST_F(LevelFileTest, FieldWithCarriageReturnsOnlySplitsAtThem) {
  // The field is written without braces here, and the carriage returns inside its value separate
  // the three rows.
  ASSERT_TRUE(level.ReadLevelText("level003.lvl", "<Level>\n{\n   Random={1}\n   Field=1 2\r3 4\r5\n}\n"));
  EXPECT_EQ(level.Rows, (std::vector<std::string>{"1 2", "3 4", "5"}));
}

TEST_F(LevelFileTest, UnplayableFilesReportFailure) {
  struct Case {
    const char* Text;
    const char* Label;
  };
  const Case cases[] = {
      {"", "empty file"},
      {"<Other>\n{\n   Random={1}\n}\n<Level>\n{\n   Random={1}\n}\n", "first block is not a level"},
      {"<Level>\n{\n   Random={ }\n}\n", "empty weights"},
      {"<Level>\n{\n   Random={0, 0}\n}\n", "weights sum to zero"},
  };
  for (const Case& c : cases) {
    // A new Level has no weights from an earlier read, so the bad text alone decides the result.
    Level fresh;
    EXPECT_FALSE(fresh.ReadLevelText("level009.lvl", c.Text)) << c.Label;
    // The session takes the file name even when the read fails.
    EXPECT_EQ(fresh.Session.LevelName, "level009.lvl") << c.Label;
  }
}

TEST_F(LevelFileTest, AFailedReadKeepsThePreviousDescription) {
  ASSERT_TRUE(level.ReadLevelText("level001.lvl", FirstLevel));
  level.Score = 700;
  // The first block is not a level, so none of the description is replaced and FullMoves stays 20.
  EXPECT_FALSE(level.ReadLevelText("level002.lvl", "<Other>\n{\n}\n"));
  EXPECT_EQ(level.FullMoves, 20);
  EXPECT_EQ(level.Score, 0) << "the counters are reset anyway";
}

}  // namespace

namespace {

TEST(LevelFiles, LoadLevelReadsTheScrambledFileByName) {
  MountedFolders folders;
  // The file lies under levels/ while LoadLevel is given the bare name, so the folder is added by
  // the loader.
  folders.Data.WriteFile("levels/level001.lvl", Scrambled(FirstLevel));
  folders.Mount();
  ASSERT_TRUE(CurrentLevel.LoadLevel("level001.lvl"));
  EXPECT_EQ(CurrentLevel.FullMoves, 20);
  EXPECT_FALSE(CurrentLevel.LoadLevel("level002.lvl"));
  EXPECT_EQ(CurrentLevel.Session.LevelName, "level002.lvl");
  EXPECT_EQ(CurrentLevel.FullMoves, 20) << "a missing file keeps the description";
}

TEST(LevelFiles, AnUnreadableLevelFileIsReportedForWhatIsWrongWithIt) {
  struct Case {
    const char* Label;
    const char* Bytes;  // null: no such file
    const char* Report;
  };
  const Case cases[] = {
      {"missing", nullptr, "Level: no level file level002.lvl; it cannot be played\n"},
      {"empty", "", "Level: level002.lvl is empty; it cannot be played\n"},
      {"garbage", "\x01\x02garbage", "Level: level002.lvl does not start with a <Level> block\n"},
  };
  for (const Case& c : cases) {
    // New folders for each case keep a file written by one case from being found by the next.
    MountedFolders folders;
    if (c.Bytes) folders.Data.WriteFile("levels/level002.lvl", c.Bytes);
    folders.Mount();
    // The capture must start before the load and is ended by GetCapturedStderr, so the two calls
    // are paired in each turn.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CurrentLevel.LoadLevel("level002.lvl")) << c.Label;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Report) << c.Label;
  }
}

TEST(LevelFiles, ObstacleTypesAndGameplaySettingsLoadFromTheDataFolder) {
  MountedFolders folders;
  folders.Data.WriteFile("obstacles.desc", Scrambled("<DescObstacle>\n{\n   Name=rock\n}\n"));
  folders.Data.WriteFile("gameplay.desc", Scrambled("EnergyMaxValue=8\n"));
  folders.Mount();
  ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
  GameplaySettings.Load("gameplay.desc");
  EXPECT_NE(ObstacleTypes.Find("rock"), nullptr);
  EXPECT_EQ(GameplaySettings.EnergyMaxValue, 8);
  // Loading a missing file must leave the settings as they were, so the 8 read above is still
  // there.
  GameplaySettings.Load("missing.desc");
  EXPECT_EQ(GameplaySettings.EnergyMaxValue, 8);
}

}  // namespace
