// How long the field's chain analysis and its reshuffle take: on random full boards with a few
// wildcards, on the boards worst for merging wildcards with the colour groups around them, and
// for a reshuffle of a sparse field.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/Field.h"
#include "game/field/FieldReshuffle.h"

namespace {

constexpr int Colours = 6;
constexpr int RandomBoards = 256;
constexpr int RepeatsPerBoard = 8;

void PrepareLevel() {
  CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6", "7", "8"};
  CurrentLevel.Mode = ScoreGoal;
  GameplaySettings.ScorePerTile.Values = {100};
  GameplaySettings.SelectedTilesMultiplier = {1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 1.2f, 1.35f, 1.5f, 1.65f, 1.8f, 2.0f};
}

// Kinds of 64 cells, row by row.
using Board = std::vector<int>;

Board RandomBoard(RandomGenerator& random, int wildcards) {
  Board board(FieldCells);
  for (int& kind : board) kind = random.NextBelow(Colours);
  for (int placed = 0; placed < wildcards;) {
    int& kind = board[random.NextBelow(FieldCells)];
    if (kind == WildcardChip) continue;
    kind = WildcardChip;
    ++placed;
  }
  return board;
}

// Eight colours laid so that no two neighbours match: every colour group is a lone chip. The
// wildcards run along the main diagonal from first to last.
Board DiagonalWildcardBoard(int first, int last) {
  Board board(FieldCells);
  for (int row = 0; row < FieldRows; ++row) {
    for (int column = 0; column < FieldColumns; ++column) {
      bool wildcard = row == column && row >= first && row <= last;
      board[row * FieldColumns + column] = wildcard ? WildcardChip : (row % 2) * 2 + column % 2 + (row % 4 >= 2 ? 4 : 0);
    }
  }
  return board;
}

void Lay(Field& field, const Board& board) {
  for (int index = 0; index < FieldCells; ++index) field.Grid[index].ChipKind = board[index];
}

void AnalyseRandomBoards(benchmark::State& state) {
  PrepareLevel();
  RandomGenerator random;
  random.Seed(static_cast<std::uint32_t>(state.range(0)) + 1);
  std::vector<Board> boards;
  for (int i = 0; i < RandomBoards; ++i) boards.push_back(RandomBoard(random, static_cast<int>(state.range(0))));
  Field field;
  std::size_t next = 0;
  // A board's cost is its fastest analysis: on a busy machine a slower one is another process's time.
  std::vector<double> fastest(boards.size(), std::numeric_limits<double>::infinity());
  std::size_t mostChains = 0;
  for (auto _ : state) {
    std::size_t board = next++ % boards.size();
    Lay(field, boards[board]);
    auto start = std::chrono::steady_clock::now();
    Analyse(field);
    double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    fastest[board] = std::min(fastest[board], elapsed);
    mostChains = std::max(mostChains, field.MergedChains.size());
  }
  state.counters["most_chains"] = static_cast<double>(mostChains);
  // The board in the middle: a few boards with large wildcard groups weigh heavily in the mean.
  std::nth_element(fastest.begin(), fastest.begin() + fastest.size() / 2, fastest.end());
  state.counters["median_us"] = fastest[fastest.size() / 2];
  state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.end());
}
// Every board is analysed as often, however long its analysis takes.
BENCHMARK(AnalyseRandomBoards)
    ->Arg(0)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Arg(24)->Arg(32)
    ->Iterations(RandomBoards * RepeatsPerBoard)
    ->Unit(benchmark::kMicrosecond);

void AnalyseDiagonalWildcards(benchmark::State& state) {
  PrepareLevel();
  int wildcards = static_cast<int>(state.range(0));
  int first = (FieldRows - wildcards) / 2;
  Board board = DiagonalWildcardBoard(first, first + wildcards - 1);
  Field field;
  Lay(field, board);
  for (auto _ : state) {
    Analyse(field);
    benchmark::DoNotOptimize(field.Candidates.data());
  }
  state.counters["chains"] = static_cast<double>(field.MergedChains.size());
}
BENCHMARK(AnalyseDiagonalWildcards)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// A sparse field: 14 chips in a few rooms among obstacles and holes, three of them red.
Board SparseBoard() {
  Board board(FieldCells, NoCell);
  const int chips[][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {3, 3, 3}, {3, 4, 4}, {4, 3, 5}, {4, 4, 1},
                          {6, 6, 2}, {6, 7, 0}, {7, 6, 3}, {7, 7, 4}, {0, 7, 5}, {7, 0, 0}, {2, 5, 2}};
  for (const auto& chip : chips) board[chip[0] * FieldColumns + chip[1]] = chip[2];
  return board;
}

void ReshuffleSparseField(benchmark::State& state) {
  PrepareLevel();
  Board board = SparseBoard();
  Field field;
  GameRandom.Seed(1);
  int shuffles = 0;
  for (auto _ : state) {
    Lay(field, board);
    Reshuffle(field, false);
    shuffles += field.ShuffleCount;
    field.ShuffleCount = 0;
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(shuffles), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReshuffleSparseField)->Unit(benchmark::kMicrosecond);

// A room where no arrangement gives a chain, though both quick tests pass: every try fails and the
// reshuffle gives up after its last attempt.
void ReshuffleHopelessRoom(benchmark::State& state) {
  PrepareLevel();
  Board board(FieldCells, NoCell);
  board[0] = 0;
  board[2] = 1;
  board[FieldColumns + 1] = WildcardChip;
  board[2 * FieldColumns] = 2;
  Field field;
  for (auto _ : state) {
    Lay(field, board);
    Reshuffle(field, false);
    benchmark::DoNotOptimize(field.CanHaveChain);
  }
}
BENCHMARK(ReshuffleHopelessRoom)->Unit(benchmark::kMillisecond);

}  // namespace
