/*
 * Plays levels without a player and checks which chain the field picks, when it moves and how much
 * level time a move costs. Each test builds a field from rows of text, puts it into a state and
 * either advances it by milliseconds or calls a step directly. The field and the current level are
 * shared state of the fixture: chains and marks are read from the field, moves and elapsed time
 * from the level. Random picks are made repeatable by seeding.
 */
#include "game/field/AutoPlayField.h"

#include "engine/EngineServices.h"
#include "game/field/CellMask.h"
#include "game/field/FieldMarks.h"
#include "tests/game/field/FieldFixture.h"

namespace {

class AutoPlayFieldTest : public FieldFixture {
 protected:
  // Builds an AutoPlayField in place of the fixture's usual field and starts the level on it.
  // CurrentField takes ownership, so the returned reference is valid until the next build replaces
  // the field. The level is prepared before the field parses it, and is reset and started once the
  // grid exists.
  AutoPlayField& BuildAuto(const std::vector<std::string>& rows) {
    CurrentLevel.Rows = rows;
    CurrentLevel.PrepareLevel();
    auto played = std::make_unique<AutoPlayField>();
    AutoPlayField& autoField = *played;
    CurrentField = std::move(played);
    autoField.ParseLevel();
    CurrentLevel.ResetLevel();
    CurrentLevel.StartLevelOnField(autoField.Grid);
    return autoField;
  }

  // Gives the cells marked as the chain being removed, which shows what the automatic move chose.
  static std::vector<Cell> ChainCells(const Field& played) {
    std::vector<Cell> cells;
    CollectMarked(played, MarkClass::Chain, cells);
    return cells;
  }
};

std::vector<Cell> Line(int row, int first, int count) {
  std::vector<Cell> cells;
  for (int column = first; column < first + count; ++column) cells.push_back({row, column});
  return cells;
}

// A chain counts in the total for its own size and each smaller one down to three. Sizes 3, 5 and
// 9 thus give three for size 3, two for 4 and 5, and one for 6 to 8, where the 9 stops. The unique
// column holds 1 for a size if at least one chain reached it.
TEST_F(AutoPlayFieldTest, CountsTheChainsThereWereToChooseFromBySize) {
  struct Case {
    const char* Label;
    std::vector<int> ChainSizes;
    std::vector<int> Unique;  // sizes 3 to 8
    std::vector<int> Total;
  };
  const Case cases[] = {
      {"sizes 3, 5, 1, 2 and 9", {3, 5, 1, 2, 9}, {1, 1, 1, 1, 1, 1}, {3, 2, 2, 1, 1, 1}},
      {"no chain of three", {2, 2}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"a three and a four", {4, 3}, {1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    AutoPlayField& played = BuildAuto({});
    for (int size : c.ChainSizes) {
      // The mask sets one bit per chip: size 3 gives binary 111.
      played.MergedChains.push_back({MergedChain::NoWildcardGroup, size, 0, (CellMask{1} << size) - 1});
    }
    played.CountChains();
    std::vector<int> unique, total;
    played.GetChainHistograms(unique, total);
    // The index is the chain size, so entries 0 to 8 exist and the comparison starts at 3.
    ASSERT_EQ(unique.size(), 9u);
    ASSERT_EQ(total.size(), 9u);
    EXPECT_EQ(std::vector<int>(unique.begin() + 3, unique.end()), c.Unique);
    EXPECT_EQ(std::vector<int>(total.begin() + 3, total.end()), c.Total);
  }
}

TEST_F(AutoPlayFieldTest, EveryMoveIsACandidateOfTheHintShare) {
  // The entry at index 4 lifts chains of four above those of three, which makes the best move in
  // the first case unambiguous.
  GameplaySettings.SelectedTilesMultiplier = {1.0f, 1.0f, 1.0f, 1.0f, 1.5f};
  struct Case {
    const char* Label;
    int Percent;
    std::vector<std::string> Rows;
    std::vector<Cell> Best;  // empty: any candidate of three
  };
  const Case cases[] = {
      {"none: always the best, the four outscoring the threes", 0,
       {"2 2 2 - 1 1 1 1", "- - - - - - - -", "3 3 3 - - - - -"}, Line(0, 4, 4)},
      {"all: a move every time, never one past the last candidate", 100,
       {"2 2 2 - 1 1 1 -", "- - - - - - - -", "3 3 3 - 4 4 4 -"}, {}},
  };
  for (const Case& c : cases) {
    // Forty seeds vary the random pick, so an index one past the last candidate would be likely to
    // show.
    for (unsigned seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(c.Label) + ", seed " + std::to_string(seed));
      GameRandom.Seed(seed);
      AutoPlayField& played = BuildAuto(c.Rows);
      // Set after the build, because each build makes a new field with its own setting.
      played.HintPoolPercent = c.Percent;
      played.SetState(Play);
      played.AutoMove();
      EXPECT_EQ(played.State, RemoveChain);
      if (c.Best.empty()) {
        EXPECT_EQ(ChainCells(played).size(), 3u);
      } else {
        EXPECT_EQ(ChainCells(played), c.Best);
      }
    }
  }
}

TEST_F(AutoPlayFieldTest, MovesHalfASecondAfterPlayBegins) {
  AutoPlayField& played = BuildAuto({"1 1 1 - 2 2 - 3"});
  played.SetState(Play);
  // 490 ms is just short of the half second; the next 20 ms bring the sum to 510 and start the
  // move.
  played.Update(490.0f);
  EXPECT_EQ(played.State, Play);
  EXPECT_EQ(CurrentLevel.MovesUsed, 0);
  played.Update(20.0f);
  EXPECT_EQ(played.State, RemoveChain);
  EXPECT_EQ(CurrentLevel.MovesUsed, 1);
  EXPECT_EQ(ChainCells(played), Line(0, 0, 3));
}

// The time is 0.2 s for each chip after the first: (4 - 1) * 0.2 = 0.6. With no chip marked it
// stays at 0 rather than going negative.
TEST_F(AutoPlayFieldTest, EveryChipOfAChainBeyondTheFirstTakesAFifthOfASecond) {
  struct Case {
    const char* Label;
    int Chips;
    float Seconds;
  };
  const Case cases[] = {
      {"four chips", 4, 0.6f},
      {"three chips", 3, 0.4f},
      {"a leftover detonation, no chain", 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    AutoPlayField& played = BuildAuto({"1 1 1 1 2 3 4 5"});
    played.SetState(Play);
    // The marks are set by hand, so entering RemoveChain is tested without the choice of a move.
    for (Cell cell : Line(0, 0, c.Chips)) played.At(cell).Mark = ChainMark;
    played.SetState(RemoveChain);
    EXPECT_FLOAT_EQ(CurrentLevel.Elapsed, c.Seconds);
  }
}

TEST_F(AutoPlayFieldTest, ALevelStartGoesPastTheGoalPanelTheTutorialAndTheFieldToRemember) {
  struct Case {
    const char* Label;
    int Mode;
    float FullTime;
    FieldState AtStart;
  };
  const Case cases[] = {
      {"a moves level plays at once", ScoreGoal, 0.0f, Play},
      {"a timed level counts down first", ScoreGoal, 60.0f, Countdown},
      {"a memory level counts down, then needs no touch", MemoryGoal, 0.0f, Countdown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    CurrentLevel.Mode = c.Mode;
    CurrentLevel.FullTime = c.FullTime;
    CurrentLevel.TutorialSteps = {{0, 0, 0, 1, 0, 2}};
    AutoPlayField& played = BuildAuto({"1 1 1 2 2 3 3 4"});
    // Proves that the field did have a tutorial step before the start, or the check that it is
    // gone would mean nothing.
    ASSERT_FALSE(played.TutorialSteps.empty());
    played.StartLevel();
    EXPECT_EQ(played.State, c.AtStart);
    EXPECT_FALSE(played.HasTutorialStep());
    // The countdown's 2 s and the half second before a move.
    for (int frame = 0; frame < 26; ++frame) played.Update(100.0f);
    EXPECT_GE(CurrentLevel.MovesUsed, 1);
  }
}

}  // namespace
