#include "game/field/ChainAnalysis.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/field/CombinationWalk.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"

namespace {

// Cells as bits of a 64-bit board, bit row x 8 + column: row order is bit order.
using CellMask = std::uint64_t;

constexpr CellMask NotFirstColumn = ~0x0101010101010101ull;
constexpr CellMask NotLastColumn = ~0x8080808080808080ull;
constexpr int ShortestChain = 3;
constexpr int LayeredCellBonus = 5000;
// One chain may take at most one colour group that meets the wildcards only at a corner.
constexpr int MaxCornerGroups = 1;
// Wildcard groups among many lone chips would give millions of chains; past this many the rest
// are left out, so the analysis stays bounded in time and memory.
constexpr std::size_t MaxWildcardChains = 1 << 16;

CellMask Bit(int index) { return CellMask{1} << index; }

CellMask Dilate8(CellMask mask) {
  CellMask wide = mask | ((mask << 1) & NotFirstColumn) | ((mask >> 1) & NotLastColumn);
  return wide | (wide << FieldColumns) | (wide >> FieldColumns);
}

CellMask Dilate4(CellMask mask) {
  return mask | (mask << FieldColumns) | (mask >> FieldColumns) | ((mask << 1) & NotFirstColumn) |
         ((mask >> 1) & NotLastColumn);
}

CellMask MaskOf(const std::vector<Cell>& cells) {
  CellMask mask = 0;
  for (Cell cell : cells) mask |= Bit(cell.Index());
  return mask;
}

std::vector<Cell> CellsOf(CellMask mask) {
  std::vector<Cell> cells;
  cells.reserve(std::popcount(mask));
  for (; mask; mask &= mask - 1) cells.push_back(Cell::AtIndex(std::countr_zero(mask)));
  return cells;
}

CellMask MovableOfKind(const Field& field, int kind) {
  CellMask mask = 0;
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& tile = field.Grid[index];
    if (tile.ChipKind == kind && IsMovableChip(tile)) mask |= Bit(index);
  }
  return mask;
}

CellMask FloodFill(int start, CellMask sameKind) {
  CellMask group = Bit(start);
  while (true) {
    CellMask grown = Dilate8(group) & sameKind;
    if (grown == group) return group;
    group = grown;
  }
}

void AppendCells(std::vector<Cell>& chain, const std::vector<Cell>& cells) {
  chain.insert(chain.end(), cells.begin(), cells.end());
}

// The wildcard group with every choice of one more colour group than it has cells, of those
// touching it; choices with more than one group that only meets it at a corner are dropped.
void MergeWithChoices(Field& field, const std::vector<Cell>& wildcards, const std::vector<int>& touching,
                      const std::vector<bool>& cornerOnly, std::size_t& budget) {
  int choose = static_cast<int>(wildcards.size()) + 1;
  std::size_t total = wildcards.size();
  WalkCombinations(static_cast<int>(touching.size()), choose, cornerOnly, MaxCornerGroups,
                   [&](const std::vector<int>& subset) {
                     if (budget == 0) return false;
                     --budget;
                     std::vector<Cell> chain;
                     std::size_t size = total;
                     for (int pick : subset) size += field.ColourGroups[touching[pick]].size();
                     chain.reserve(size);
                     AppendCells(chain, wildcards);
                     for (int pick : subset) AppendCells(chain, field.ColourGroups[touching[pick]]);
                     field.MergedChains.push_back(std::move(chain));
                     return true;
                   });
}

void MergeWildcardGroup(Field& field, const std::vector<Cell>& wildcards, const std::vector<CellMask>& colourMasks,
                        std::size_t& budget) {
  CellMask wildcardMask = MaskOf(wildcards);
  CellMask around = Dilate8(wildcardMask);
  CellMask beside = Dilate4(wildcardMask);
  std::vector<int> touching;
  std::vector<bool> cornerOnly;
  for (std::size_t i = 0; i < colourMasks.size(); ++i) {
    if (!(colourMasks[i] & around)) continue;
    touching.push_back(static_cast<int>(i));
    cornerOnly.push_back(!(colourMasks[i] & beside));
  }
  if (touching.size() > wildcards.size() + 1) {
    MergeWithChoices(field, wildcards, touching, cornerOnly, budget);
    return;
  }
  if (budget == 0) return;
  --budget;
  std::vector<Cell> chain = wildcards;
  for (int group : touching) AppendCells(chain, field.ColourGroups[group]);
  field.MergedChains.push_back(std::move(chain));
}

// The extra the multiplier gives a chain's own cells over their plain points, by chain length.
class LengthScores {
 public:
  int operator()(int length) {
    if (length >= static_cast<int>(Scores.size())) Scores.resize(length + 1, Unknown);
    if (Scores[length] == Unknown) {
      Scores[length] = CurrentLevel.ChainScore(length, length) - length * GameplaySettings.ScorePerTileValue();
    }
    return Scores[length];
  }

 private:
  static constexpr int Unknown = std::numeric_limits<int>::min();
  std::vector<int> Scores;
};

int CandidateScore(const Field& field, const ChainCandidate& candidate, LengthScores& lengthScores) {
  int score = lengthScores(static_cast<int>(candidate.Cells.size()));
  if (CurrentLevel.Mode == TileLayersGoal) {
    for (Cell cell : candidate.Cells) score += field.At(cell).TileLayers > 0 ? LayeredCellBonus : 0;
  }
  return score;
}

}  // namespace

bool IsMovableChip(const Tile& tile) { return tile.HasChip() && !tile.Obstacle; }

void Analyse(Field& field) {
  BuildGroups(field);
  BuildMergedChains(field);
  BuildCandidates(field);
  ScoreCandidates(field);
  field.Reanalyse = false;
}

void BuildGroups(Field& field) {
  field.ColourGroups.clear();
  field.WildcardGroups.clear();
  CellMask grouped = 0;
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& tile = field.Grid[index];
    if (!IsMovableChip(tile) || (grouped & Bit(index))) continue;
    CellMask group = FloodFill(index, MovableOfKind(field, tile.ChipKind));
    grouped |= group;
    (tile.ChipKind == WildcardChip ? field.WildcardGroups : field.ColourGroups).push_back(CellsOf(group));
  }
}

void BuildMergedChains(Field& field) {
  field.MergedChains.clear();
  std::vector<CellMask> colourMasks;
  colourMasks.reserve(field.ColourGroups.size());
  for (const std::vector<Cell>& group : field.ColourGroups) colourMasks.push_back(MaskOf(group));
  std::size_t budget = MaxWildcardChains;
  for (const std::vector<Cell>& wildcards : field.WildcardGroups) MergeWildcardGroup(field, wildcards, colourMasks, budget);
  if (budget == 0) DebugLog("Field: the wildcards merge into more than %zu chains; the rest are left out\n", MaxWildcardChains);
  field.MergedChains.insert(field.MergedChains.end(), field.ColourGroups.begin(), field.ColourGroups.end());
}

void BuildCandidates(Field& field) {
  field.Candidates.clear();
  for (const std::vector<Cell>& chain : field.MergedChains) {
    if (chain.size() >= ShortestChain) field.Candidates.push_back({chain, 0});
  }
}

void ScoreCandidates(Field& field) {
  LengthScores lengthScores;
  for (ChainCandidate& candidate : field.Candidates) candidate.Score = CandidateScore(field, candidate, lengthScores);
  if (!field.Candidates.empty()) ClearMarks(field);
  std::stable_sort(field.Candidates.begin(), field.Candidates.end(),
                   [](const ChainCandidate& a, const ChainCandidate& b) { return a.Score > b.Score; });
}

void ChooseHint(Field& field) {
  int count = static_cast<int>(field.Candidates.size());
  if (count <= 1) {
    field.HintIndex = count - 1;
    return;
  }
  int percent = std::clamp(field.HintPoolPercent, 0, 100);
  field.HintIndex = GameRandom.Next() % (count * percent / 100 + 1);
}

bool IsHintCell(const Field& field, Cell cell) {
  if (field.HintIndex < 0 || field.HintIndex >= static_cast<int>(field.Candidates.size())) return false;
  const std::vector<Cell>& cells = field.Candidates[field.HintIndex].Cells;
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool NoMoveCheck(Field& field, bool act) {
  if (!field.Candidates.empty() || !CurrentLevel.ModeHasRefill()) return false;
  if (act) field.SetState(NoMoves);
  return true;
}
