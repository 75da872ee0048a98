/*
 * Runs the chain analysis on boards written as text and compares its groups, merged chains, ranked
 * candidates and hints with expected lists. A test lays a board with Build, calls Analyse on the
 * field and then reads the results off that same field; picking a hint is a further step that
 * needs the candidates. The lists are compared in order, so the order in which chains are found
 * and ranked is tested too. Large random boards are compared by counts and a digest instead of
 * written-out lists.
 */
#include "game/field/ChainAnalysis.h"

#include <cstdint>

#include "tests/game/field/FieldFixture.h"

namespace {

using ChainAnalysisTest = FieldFixture;

// Gives a braced list of cells a definite type, so the nested expectations do not depend on which
// vector constructor the braces would pick.
std::vector<Cell> Cells(std::initializer_list<Cell> cells) { return cells; }

// Expands each merged chain through ChainCells, keeping the order of MergedChains. The result
// includes the colour groups that stand alone as chains, not just those joined by wildcards.
std::vector<std::vector<Cell>> MergedChainCells(const Field& analysed) {
  std::vector<std::vector<Cell>> chains;
  for (const MergedChain& chain : analysed.MergedChains) chains.push_back(ChainCells(analysed, chain));
  return chains;
}

// The rank is not checked against the number of candidates, so callers first assert how many there
// are.
std::vector<Cell> CandidateCells(const Field& analysed, int rank) {
  return ChainCells(analysed, analysed.Candidates[rank].Chain);
}

TEST_F(ChainAnalysisTest, GroupsAreConnectedEqualChipsInRowOrder) {
  Build({"1 1 2 2f1", "3 1 2 b", "5 - a 4", "5 3 a 4"});
  Analyse(field());
  // Groups come in the order of their first cell, row by row: the 2s starting at (0, 2) stand
  // before the 3 at (1, 0). The 2 at (0, 3) is missing because it lies under an obstacle.
  std::vector<std::vector<Cell>> colours = {
      Cells({{0, 0}, {0, 1}, {1, 1}}), Cells({{0, 2}, {1, 2}}), Cells({{1, 0}}), Cells({{2, 0}, {3, 0}}),
      Cells({{2, 3}, {3, 3}}), Cells({{3, 1}}),
  };
  EXPECT_EQ(colours, field().ColourGroups) << "obstacle and empty cells belong to no group";
  EXPECT_EQ(std::vector<std::vector<Cell>>({Cells({{2, 2}, {3, 2}})}), field().WildcardGroups);
  // The cells of a colour group joined through a diagonal only still form one group.
  Build({"1 2", "2 1"});
  // Two groups, one along each diagonal; joining only cells that share a side would give four.
  Analyse(field());
  EXPECT_EQ(2u, field().ColourGroups.size());
}

TEST_F(ChainAnalysisTest, AWildcardMergesWithEveryPairOfItsNeighboursButCornerPairs) {
  // The wildcard at (1, 1) touches 1 beside it, 2 beside it and 3 and 4 only at corners.
  Build({"1 1 3", "- a 2", "4 - 2"});
  Analyse(field());
  const std::vector<Cell> wildcard = {{1, 1}};
  // Four groups make six pairs, taken in the groups' order 1, 3, 2, 4. The pair of 3 and 4 falls
  // away, which leaves five wildcard chains, and the four groups on their own follow them.
  std::vector<std::vector<Cell>> expected = {
      Cells({{1, 1}, {0, 0}, {0, 1}, {0, 2}}),  // 1 and 3
      Cells({{1, 1}, {0, 0}, {0, 1}, {1, 2}, {2, 2}}),  // 1 and 2
      Cells({{1, 1}, {0, 0}, {0, 1}, {2, 0}}),  // 1 and 4
      Cells({{1, 1}, {0, 2}, {1, 2}, {2, 2}}),  // 3 and 2
      Cells({{1, 1}, {1, 2}, {2, 2}, {2, 0}}),  // 2 and 4; 3 and 4 both meet it at a corner
      Cells({{0, 0}, {0, 1}}), Cells({{0, 2}}), Cells({{1, 2}, {2, 2}}), Cells({{2, 0}}),
  };
  EXPECT_EQ(expected, MergedChainCells(field()));
}

TEST_F(ChainAnalysisTest, AWildcardWithFewNeighboursTakesThemAll) {
  // Both colour groups meet the wildcard only at a corner, yet no choice is made, so none is dropped.
  Build({"1 - 2", "- a -"});
  Analyse(field());
  // One wildcard chain and the two lone chips. The lone chips count as merged chains but not as
  // candidates, hence the single candidate below.
  ASSERT_EQ(3u, field().MergedChains.size());
  EXPECT_EQ(Cells({{1, 1}, {0, 0}, {0, 2}}), MergedChainCells(field())[0]);
  EXPECT_EQ(1u, field().Candidates.size());
}

TEST_F(ChainAnalysisTest, CandidatesRankLongerChainsFirstAndKeepTheOrderOfTies) {
  // The index is the chain's length: three cells are multiplied by 1.0 and four by 1.5. Chains of
  // three therefore gain nothing over their plain points and tie.
  GameplaySettings.SelectedTilesMultiplier = {1.0f, 1.0f, 1.0f, 1.0f, 1.5f};
  Build({"1 1 1 b 2 2 2 2", "- - - - - - - -", "3 3 3 b a 4 4 -"});
  Analyse(field());
  ASSERT_EQ(4u, field().Candidates.size());
  // The score is the gain over the plain points, 4 x 100 x 1.5 - 4 x 100 = 200, not the points
  // themselves.
  EXPECT_EQ(200, field().Candidates[0].Score) << "four cells at 1.5: 600 of 400 plain";
  EXPECT_EQ(Cells({{2, 4}, {2, 5}, {2, 6}}), CandidateCells(field(), 1)) << "wildcard chains before the groups";
  EXPECT_EQ(Cells({{0, 0}, {0, 1}, {0, 2}}), CandidateCells(field(), 2));
  EXPECT_EQ(Cells({{2, 0}, {2, 1}, {2, 2}}), CandidateCells(field(), 3));
}

TEST_F(ChainAnalysisTest, LayeredCellsRankChainsUpUnderTheTileLayerGoal) {
  CurrentLevel.Mode = TileLayersGoal;
  // Both chains have three cells, so by length they would tie and the 1s, found first, would lead.
  // The layers under the 2s put the later chain in front.
  Build({"1 1 1 b 2y 2x 2"});
  Analyse(field());
  ASSERT_EQ(2u, field().Candidates.size());
  EXPECT_EQ(10000, field().Candidates[0].Score);
  EXPECT_EQ(Cells({{0, 4}, {0, 5}, {0, 6}}), CandidateCells(field(), 0));
}

TEST_F(ChainAnalysisTest, HintsComeFromTheBestShareOfTheCandidates) {
  struct Case {
    const char* Label;
    int Candidates;
    int Percent;
    int Highest;  // the hint index stays at or below this
  };
  // The highest index is the whole part of candidates x percent / 100, held between 0 and the last
  // index: 10 x 24 / 100 = 2.4 gives 2, while 100 percent would give 10 and is held at 9.
  const Case cases[] = {
      {"none", 0, 24, -1},
      {"one", 1, 24, 0},
      {"the best three of ten", 10, 24, 2},
      {"always the best", 10, 0, 0},
      {"a negative share takes the best", 10, -50, 0},
      {"the whole share takes any, never one past the last", 10, 100, 9},
      {"a share past the whole takes any", 10, 500, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Build({});
    // Only the number of candidates matters here, so blank ones are put in directly instead of
    // being analysed from a board.
    field().Candidates.assign(c.Candidates, ChainCandidate{});
    field().HintPoolPercent = c.Percent;
    int highest = -1;
    // The highest index must actually turn up for the check after the loop to pass. With ten even
    // choices, 200 draws miss a given one with a chance of 0.9^200, below one in a billion.
    for (int draw = 0; draw < 200; ++draw) {
      ChooseHint(field());
      EXPECT_GE(field().HintIndex, c.Candidates ? 0 : -1);
      highest = std::max(highest, field().HintIndex);
    }
    EXPECT_EQ(c.Highest, highest);
  }
}

TEST_F(ChainAnalysisTest, HintCellsAreThoseOfTheChosenCandidate) {
  Build({"1 1 1 2"});
  Analyse(field());
  // The lone 2 is no candidate, so the three 1s are the only choice and the random draw cannot
  // change the result.
  ChooseHint(field());
  EXPECT_TRUE(IsHintCell(field(), {0, 1}));
  EXPECT_FALSE(IsHintCell(field(), {0, 3}));
  field().HintIndex = 1;
  EXPECT_FALSE(IsHintCell(field(), {0, 1})) << "an index past the candidates shows nothing";
}

// What the analysis leaves behind, cell by cell: the groups, the merged chains and the ranked
// candidates with their scores, folded into one 64-bit FNV-1a digest.
class AnalysisDigest {
 public:
  // Folds one more board into the running value. The value depends on the order of the boards and
  // of everything within them, so a chain that merely changes its place changes the digest.
  void Add(const Field& analysed) {
    AddLists(analysed.ColourGroups);
    AddLists(analysed.WildcardGroups);
    AddLists(MergedChainCells(analysed));
    Chains += analysed.MergedChains.size();
    Candidates += analysed.Candidates.size();
    Add(static_cast<std::uint64_t>(analysed.Candidates.size()));
    for (const ChainCandidate& candidate : analysed.Candidates) {
      AddCells(ChainCells(analysed, candidate.Chain));
      // The score passes through 32 unsigned bits, so a negative one would enter as its 32-bit
      // pattern with a zero upper half, not sign-extended to 64 bits. The recorded digests rest on
      // this.
      Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(candidate.Score)));
    }
  }

  // Starts at the offset basis of 64-bit FNV-1a and is never reset, so each family needs a digest
  // of its own.
  std::uint64_t Value = 14695981039346656037ull;
  std::size_t Chains = 0;
  std::size_t Candidates = 0;

 private:
  // Takes the word's eight bytes lowest first, whatever the machine's byte order. The product
  // wraps modulo 2^64, which is well defined for unsigned numbers and part of the hash.
  void Add(std::uint64_t word) {
    for (int byte = 0; byte < 8; ++byte) {
      Value = (Value ^ ((word >> (8 * byte)) & 0xffu)) * 1099511628211ull;
    }
  }
  // The length goes in ahead of the cells to mark where each list ends; without it the lists {a,
  // b}, {c} and {a}, {b, c} would feed the same words.
  void AddCells(const std::vector<Cell>& cells) {
    Add(static_cast<std::uint64_t>(cells.size()));
    for (Cell cell : cells) Add(static_cast<std::uint64_t>(cell.Index()));
  }
  void AddLists(const std::vector<std::vector<Cell>>& lists) {
    Add(static_cast<std::uint64_t>(lists.size()));
    for (const std::vector<Cell>& cells : lists) AddCells(cells);
  }
};

// A family of boards drawn from one seed: chips of the first colours, some cells given over to
// holes, empty cells, obstacles and tile layers, then wildcards laid on random cells.
struct BoardFamily {
  const char* Label;
  // Chips are drawn from the kinds 0 to Colours - 1. The number also goes into the family's seed.
  int Colours;
  bool Sparse;  // holes, empty cells, obstacles and tile layers
  LevelMode Mode;
  int Wildcards;
  std::size_t Chains;      // merged chains over the family's boards
  std::size_t Candidates;  // candidates over them
  std::uint64_t Digest;
};

// The recorded counts and digests cover exactly this many boards, so changing it means recording
// them all again.
constexpr int BoardsPerFamily = 24;

// The sequence of random draws is part of the recorded result: adding, dropping or moving a draw
// changes the boards that follow it.
void LayRandomBoard(Field& laid, RandomGenerator& random, const BoardFamily& family) {
  // The limits are cumulative. Of 100 rolls, 0 to 4 make a hole, 5 to 8 an empty cell, 9 to 13 an
  // obstacle and 14 to 29 tile layers; the remaining 70 leave a plain chip.
  constexpr int HolePercent = 5, EmptyPercent = 9, ObstaclePercent = 14, LayeredPercent = 30;
  for (Tile& tile : laid.Grid) {
    tile.Clear();
    tile.ChipKind = random.NextBelow(family.Colours);
    if (!family.Sparse) continue;
    int roll = random.NextBelow(100);
    if (roll < HolePercent) {
      tile.ChipKind = NoCell;
    } else if (roll < EmptyPercent) {
      tile.ChipKind = EmptyCell;
    } else if (roll < ObstaclePercent) {
      tile.SetObstacle("static_a");
    } else if (roll < LayeredPercent) {
      tile.TileLayers = 1 + random.NextBelow(3);
    }
  }
  // The count rises only when a cell turns into a wildcard, so exactly that many distinct cells
  // are changed; asking for more than FieldCells would never end. Only the chip kind is replaced:
  // a hole or empty cell becomes a wildcard, while an obstacle or layers stay in place.
  for (int placed = 0; placed < family.Wildcards;) {
    Tile& tile = laid.Grid[random.NextBelow(FieldCells)];
    if (tile.ChipKind == WildcardChip) continue;
    tile.ChipKind = WildcardChip;
    ++placed;
  }
}

TEST_F(ChainAnalysisTest, TheChainsOfAFixedSetOfBoardsStayAsRecorded) {
  // Recorded from the analysis that built every chain out cell by cell; the families rich in
  // wildcards reach the most chains the analysis lists.
  const BoardFamily families[] = {
      {"six colours", 6, false, ScoreGoal, 0, 824, 158, 6511045221437193989ull},
      {"six colours", 6, false, ScoreGoal, 4, 1824, 1162, 4623417922717885146ull},
      {"six colours", 6, false, ScoreGoal, 8, 4125, 3454, 3832728884998544368ull},
      {"six colours", 6, false, ScoreGoal, 12, 54428, 53739, 9760299765488219708ull},
      {"six colours", 6, false, ScoreGoal, 16, 48031, 47400, 16658899447615263279ull},
      {"six colours", 6, false, ScoreGoal, 20, 146486, 145857, 1390931250274462511ull},
      {"six colours", 6, false, ScoreGoal, 24, 4046, 3449, 14675488532778732683ull},
      {"six colours", 6, false, ScoreGoal, 32, 796, 244, 8784325798045157403ull},
      {"six colours", 6, false, ScoreGoal, 48, 366, 38, 14527361113239046402ull},
      {"nine colours, sparse, tile layers", 9, true, TileLayersGoal, 0, 946, 84, 15698780619868694669ull},
      {"nine colours, sparse, tile layers", 9, true, TileLayersGoal, 6, 2150, 1342, 7279216928267817911ull},
      {"nine colours, sparse, tile layers", 9, true, TileLayersGoal, 12, 5838, 5052, 3185675694258329559ull},
      {"nine colours, sparse, tile layers", 9, true, TileLayersGoal, 18, 78524, 77832, 4720781866973970207ull},
      {"nine colours, sparse, tile layers", 9, true, TileLayersGoal, 24, 79974, 79322, 5664457319797634067ull},
      {"nine colours, sparse, tile layers", 9, true, TileLayersGoal, 40, 505, 70, 1318475015436283185ull},
  };
  CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // These factors reach the digests through the candidates' scores, so they are as fixed as the
  // boards.
  GameplaySettings.SelectedTilesMultiplier = {1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 1.2f, 1.35f, 1.5f, 1.65f, 1.8f, 2.0f};
  for (const BoardFamily& family : families) {
    SCOPED_TRACE(testing::Message() << family.Label << ", " << family.Wildcards << " wildcards");
    Build({});
    CurrentLevel.Mode = family.Mode;
    RandomGenerator random;
    // Each family starts its own sequence, for example from 6004 for six colours and four
    // wildcards, so families can be added or moved without changing the boards of the others.
    random.Seed(static_cast<std::uint32_t>(1000 * family.Colours + family.Wildcards));
    AnalysisDigest digest;
    for (int board = 0; board < BoardsPerFamily; ++board) {
      LayRandomBoard(field(), random, family);
      Analyse(field());
      digest.Add(field());
    }
    // The two counts narrow down a mismatch: if they hold and only the digest differs, the chains'
    // cells, order or scores have changed, not their number.
    EXPECT_EQ(family.Chains, digest.Chains);
    EXPECT_EQ(family.Candidates, digest.Candidates);
    EXPECT_EQ(family.Digest, digest.Value);
  }
}

// Eight colours in a pattern where no two neighbours match, so every colour group is one chip.
std::vector<std::string> LoneChipsWithDiagonalWildcards(int first, int last) {
  std::vector<std::string> rows;
  for (int row = 0; row < FieldRows; ++row) {
    std::string line;
    for (int column = 0; column < FieldColumns; ++column) {
      bool wildcard = row == column && row >= first && row <= last;
      // Even rows alternate two chips and odd rows the next two, with 4 added in every second pair
      // of rows: 1 2, 3 4, 5 6, 7 8, then 1 2 again. Neighbours therefore differ along rows,
      // columns and diagonals.
      line += wildcard ? "a" : std::to_string(1 + (row % 2) * 2 + column % 2 + (row % 4 >= 2 ? 4 : 0));
      line += " ";
    }
    rows.push_back(line);
  }
  return rows;
}

TEST_F(ChainAnalysisTest, WildcardsAlongADiagonalAmongLoneChipsMergeWithoutListingEverySubset) {
  CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6", "7", "8"};
  // A run of n wildcards joins n + 1 groups here. Eight wildcards take 9 of the 14 groups beside
  // them, 2002 ways, or 8 of them and one of 12 at corners, 12 x 3003 ways. Six take 7 of 14, 3432
  // ways, or 6 and one of 14 corners.
  const std::pair<std::pair<int, int>, std::size_t> cases[] = {
      {{0, 7}, 2002 + 12 * 3003},   // 14 groups beside, 12 at corners: choose 9 with one corner at most
      {{1, 6}, 3432 + 14 * 3003},   // 14 beside, 14 at corners: choose 7
  };
  for (const auto& [span, chains] : cases) {
    SCOPED_TRACE(span.second - span.first + 1);
    Build(LoneChipsWithDiagonalWildcards(span.first, span.second));
    Analyse(field());
    ASSERT_EQ(1u, field().WildcardGroups.size());
    // Each lone chip is also listed as a merged chain, but is no candidate, so only this total
    // includes the colour groups.
    EXPECT_EQ(chains + field().ColourGroups.size(), field().MergedChains.size());
    EXPECT_EQ(chains, field().Candidates.size());
  }
}

}  // namespace
