/*
 * Drags chains over small boards and checks what their removal leaves: the cells emptied, the
 * chips fallen, the score, the counts, and the effects and sounds. A removal has two steps.
 * Releasing the drag puts the field into RemoveChain, with the strikes marked and the effects
 * already recorded; OnStateTimerEnded then takes the chips out, lets those above fall and enters
 * Refill. Tests of the resulting picture go through both steps, while tests of effects look right
 * after the drag.
 */
#include "game/field/ChainRemoval.h"

#include <algorithm>

#include "game/field/FieldMarks.h"
#include "tests/game/field/FieldFixture.h"

namespace {

class ChainRemovalTest : public FieldFixture {
 protected:
  void SetUp() override {
    // The fixture's set-up runs first, so nothing it sets can replace the mode chosen below.
    FieldFixture::SetUp();
    // Removed cells stay empty, so the picture after the fall shows exactly what went.
    CurrentLevel.Mode = ClearChipsGoal;
  }

  // The chain's removal, then the fall that takes its chips out of the grid.
  void RemoveAndFall(const std::vector<Cell>& chain) {
    Drag(chain);
    // A refused chain stops here, since ending the timer of another state would test something
    // else. The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(RemoveChain, field().State);
    field().OnStateTimerEnded();
    ASSERT_EQ(Refill, field().State);
  }

  // Compares the whole event text, so the position and layer must match as well as the effect's
  // name.
  bool Spawned(const std::string& event) const {
    return std::find(presentation.Events.begin(), presentation.Events.end(), event) != presentation.Events.end();
  }
};

TEST_F(ChainRemovalTest, RemovedChainsWithTheirStrikesAndWaves) {
  struct Case {
    const char* Label;
    std::vector<std::string> Rows;
    std::vector<Cell> Chain;
    std::vector<std::string> After;
    int Score;
  };
  // Each cell taken scores 100 here. In the column case these are three chain cells, the one
  // struck at the end of the row and the two below it, 600 in all. The corner bomb reaches only
  // four cells on the board, two of them already in the chain, so it adds 200.
  const Case cases[] = {
      {"a plain chain", {"1 1 1 2", "3 3 2 2"}, {{0, 0}, {0, 1}, {0, 2}}, {"b b b 2", "3 3 2 2"}, 300},
      {"a row bonus strikes its row", {"1j 1 1 2 3", "4 4 4 4 4"}, {{0, 0}, {0, 1}, {0, 2}},
       {"b b b b b", "4 4 4 4 4"}, 500},
      {"a struck column bonus goes off in the next wave", {"1j 1 1 2k", "5 5 5 3", "6 6 6 4"},
       {{0, 0}, {0, 1}, {0, 2}}, {"b b b b", "5 5 5 b", "6 6 6 b"}, 600},
      {"a bomb in a corner", {"1p 1 1", "2 2 2", "3 3 3"}, {{0, 0}, {0, 1}, {0, 2}}, {"b b b", "b b 2", "3 3 3"}, 500},
      {"chips fall into the gap below them", {"2 3 4", "1 1 1", "5 6 5"}, {{1, 0}, {1, 1}, {1, 2}},
       {"b b b", "2 3 4", "5 6 5"}, 300},
      {"a struck obstacle cell loses its chip and keeps its obstacle", {"1 1 1l", "2 b 2f5"},
       {{0, 0}, {0, 1}, {0, 2}}, {"b b b", "2 b bf2"}, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // The score is compared as a total, so every case relies on Build starting it afresh.
    Build(c.Rows);
    RemoveAndFall(c.Chain);
    ExpectField(c.After);
    EXPECT_EQ(c.Score, CurrentLevel.Score);
  }
}

TEST_F(ChainRemovalTest, StruckCellsScoreThePlainPointsAndTheChainCountsItsOwnCells) {
  GameplaySettings.ScorePerTile.Values = {519};
  Build({"1j 1 1 2 3"});
  RemoveAndFall({{0, 0}, {0, 1}, {0, 2}});
  // The chain's 3 x 519 = 1557 is rounded as a whole, whereas the struck cells' 1038 is added
  // unrounded: 1550 + 1038 = 2588.
  EXPECT_EQ(2588, CurrentLevel.Score) << "three chain cells round to 1550, two struck cells add 2 x 519";
  // Five cells go, but the booking names a chain of 3: struck cells do not lengthen it.
  EXPECT_EQ(std::vector<std::string>({"chain 3 bonus1x1"}), statistics.Bookings);
  EXPECT_EQ(1, CurrentLevel.MovesUsed);
}

TEST_F(ChainRemovalTest, BreakEffectsShowTheLookOfEachRemovedCell) {
  Build({"1 1 a 1l", "2 2 2 bx"});
  Drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_TRUE(Spawned("particles Break Chip 1 at 39,39 layer 3"));
  EXPECT_TRUE(Spawned("particles Break Chip a at 195,39 layer 3"));
  EXPECT_TRUE(Spawned("particles Break Chip 0 at 273,117 layer 3")) << "a struck empty cell";
  // The effect is named after the two layers found before the strike; the last check sees the one
  // that is left.
  EXPECT_TRUE(Spawned("particles Break Tile 2 at 273,117 layer 3"));
  EXPECT_EQ(1, field().At({1, 3}).TileLayers);
}

TEST_F(ChainRemovalTest, DetonationsAndLeftoversCountNoMove) {
  Build({"1 1 1"});
  // The flag must be up before the drag, because the removal that begins on release reads it and
  // takes it down.
  field().DetonateRun = true;
  Drag({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(0, CurrentLevel.MovesUsed);
  EXPECT_FALSE(field().DetonateRun) << "only the one removal";

  Build({"1 1 1"});
  field().NoMoveCount = true;
  Drag({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(0, CurrentLevel.MovesUsed);
}

TEST_F(ChainRemovalTest, CollectCountsTakeStruckCellsBonusesAndWildcards) {
  Build({"1j 1 a 2 3p"});
  Drag({{0, 0}, {0, 1}, {0, 2}});
  field().OnStateTimerEnded();
  // Six colours, then the slots 0..9.
  std::vector<int> expectedColours = {2, 1, 1, 0, 0, 0};
  // Two 1s from the chain, then the 2 and the 3 struck by the row bonus. The wildcard adds to no
  // colour, only to its own slot below.
  EXPECT_EQ(expectedColours, CurrentLevel.CutPerColour);
  EXPECT_EQ(1, CurrentLevel.CutPerBonus[RowLineBonus]);
  EXPECT_EQ(1, CurrentLevel.CutPerBonus[Bomb3x3Bonus]);
  EXPECT_EQ(1, CurrentLevel.CutPerBonus[WildcardSlot]);
}

TEST_F(ChainRemovalTest, EveryBonusKindSetOffPlaysItsSoundOnce) {
  // The p at (0, 0) strikes the p below it, and the k strikes down its column onto the j, so four
  // bonuses of three kinds go off.
  Build({"1p 1 1k", "2p 2 2j"});
  Drag({{0, 0}, {0, 1}, {0, 2}});
  auto count = [&](const std::string& event) {
    return std::count(presentation.Events.begin(), presentation.Events.end(), event);
  };
  EXPECT_EQ(1, count("sound apply_bonus1.ogg"));
  EXPECT_EQ(1, count("sound apply_bonus2.ogg"));
  EXPECT_EQ(1, count("sound apply_bonus5.ogg")) << "two bombs of one kind";
  // Each bomb has its own fireball, and being struck by the other does not set it off again.
  EXPECT_EQ(1, count("particles fireball_small at 39,39 layer 4"));
  EXPECT_EQ(1, count("particles fireball_small at 39,117 layer 4")) << "the bombs strike each other";
}

TEST_F(ChainRemovalTest, ScoreTextRisesFromTheHeadWithAPraise) {
  // Eight chips at 36 points round to 300 and earn the praise for their length only.
  GameplaySettings.ScorePerTile.Values = {36};
  LocalizationInstance.SetText("wow_chain_8", u"Wow");
  Build({"1 1 1", "1 1 1", "1 1 2"});
  // The last cell of the path, (0, 2), is the head. Its centre is x = 2 x 78 + 39 = 195, y = 39,
  // where the text must start.
  Drag({{2, 0}, {2, 1}, {1, 2}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}});
  ASSERT_EQ(1u, effects.ScoreTexts.size());
  EXPECT_EQ(u"Wow\n300", effects.ScoreTexts[0]);
  EXPECT_NE(std::find(effects.Events.begin(), effects.Events.end(), "score text at 195,39"), effects.Events.end());
  EXPECT_NE(std::find(assets.Events.begin(), assets.Events.end(), "wow sound"), assets.Events.end());
}

}  // namespace
