#include "game/field/ChainAnalysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/field/CellMask.h"
#include "game/field/CombinationWalk.h"
#include "game/field/Field.h"
#include "game/field/FieldMarks.h"

namespace {

constexpr int LayeredCellBonus = 5000;
// One chain may take at most one colour group that meets the wildcards only at a corner.
constexpr int MaxCornerGroups = 1;
// Wildcard groups among many lone chips would give millions of chains; past this many the rest
// are left out, so the analysis stays bounded in time and memory.
constexpr std::size_t MaxWildcardChains = 1 << 16;

// The movable cells of every kind, found in one pass.
class KindMasks {
 public:
  explicit KindMasks(const Field& field) {
    for (int index = 0; index < FieldCells; ++index) {
      const Tile& tile = field.Grid[index];
      if (IsMovableChip(tile)) Masks[Slot(tile.ChipKind)] |= CellBit(index);
    }
  }
  CellMask operator[](int kind) const { return Masks[Slot(kind)]; }

 private:
  // The colours, the wildcard, and one slot for any other kind.
  static constexpr int WildcardKindSlot = ChipColours;
  static constexpr int OtherKindSlot = ChipColours + 1;
  static constexpr int Slots = ChipColours + 2;
  static int Slot(int kind) {
    return kind >= 0 && kind < ChipColours ? kind : kind == WildcardChip ? WildcardKindSlot : OtherKindSlot;
  }
  std::array<CellMask, Slots> Masks{};
};

// A new list for a grown result, from the spares when there are any.
std::vector<Cell> TakeSpare(std::vector<std::vector<Cell>>& spares) {
  if (spares.empty()) return {};
  std::vector<Cell> list = std::move(spares.back());
  spares.pop_back();
  return list;
}

// Refills a list of cell lists in place; lists no longer needed go to the spares, so the storage of
// one analysis serves the next.
class CellListFiller {
 public:
  CellListFiller(std::vector<std::vector<Cell>>& lists, std::vector<std::vector<Cell>>& spares)
      : Lists(lists), Spares(spares) {}
  ~CellListFiller() {
    for (std::size_t i = Used; i < Lists.size(); ++i) Spares.push_back(std::move(Lists[i]));
    Lists.resize(Used);
  }
  CellListFiller(const CellListFiller&) = delete;
  CellListFiller& operator=(const CellListFiller&) = delete;

  std::vector<Cell>& Next() {
    if (Used == Lists.size()) Lists.push_back(TakeSpare(Spares));
    std::vector<Cell>& list = Lists[Used++];
    list.clear();
    return list;
  }

 private:
  std::vector<std::vector<Cell>>& Lists;
  std::vector<std::vector<Cell>>& Spares;
  std::size_t Used = 0;
};

void FillCells(std::vector<Cell>& cells, CellMask mask) {
  for (; mask; mask &= mask - 1) cells.push_back(Cell::AtIndex(std::countr_zero(mask)));
}

void AppendCells(std::vector<Cell>& chain, const std::vector<Cell>& cells) {
  chain.insert(chain.end(), cells.begin(), cells.end());
}

struct MergeContext {
  const Field& Played;
  CellListFiller& Chains;
  std::size_t Budget = MaxWildcardChains;
  std::vector<int> Touching;  // the colour groups around the wildcard group at hand
};

// The wildcard group with every choice of one more colour group than it has cells, of those
// touching it; choices with more than one group that only meets it at a corner are dropped.
void MergeWithChoices(MergeContext& merge, const std::vector<Cell>& wildcards, const std::vector<int>& touching,
                      std::uint64_t cornerOnly) {
  const std::vector<std::vector<Cell>>& groups = merge.Played.ColourGroups;
  CombinationWalk::Run(static_cast<int>(touching.size()), static_cast<int>(wildcards.size()) + 1, cornerOnly,
                       MaxCornerGroups, [&](const std::vector<int>& subset) {
                     if (merge.Budget == 0) return false;
                     --merge.Budget;
                     std::size_t size = wildcards.size();
                     for (int pick : subset) size += groups[touching[pick]].size();
                     std::vector<Cell>& chain = merge.Chains.Next();
                     chain.reserve(size);
                     AppendCells(chain, wildcards);
                     for (int pick : subset) AppendCells(chain, groups[touching[pick]]);
                     return true;
                   });
}

void MergeWildcardGroup(MergeContext& merge, const std::vector<Cell>& wildcards, const std::vector<CellMask>& colourMasks) {
  CellMask wildcardMask = MaskOf(wildcards);
  CellMask around = Dilate8(wildcardMask);
  CellMask beside = Dilate4(wildcardMask);
  std::vector<int>& touching = merge.Touching;
  touching.clear();
  std::uint64_t cornerOnly = 0;  // bit i: the i-th touching group meets the wildcards only at a corner
  for (std::size_t i = 0; i < colourMasks.size(); ++i) {
    if (!(colourMasks[i] & around)) continue;
    if (!(colourMasks[i] & beside)) cornerOnly |= std::uint64_t{1} << touching.size();
    touching.push_back(static_cast<int>(i));
  }
  if (touching.size() > wildcards.size() + 1) {
    MergeWithChoices(merge, wildcards, touching, cornerOnly);
    return;
  }
  if (merge.Budget == 0) return;
  --merge.Budget;
  std::vector<Cell>& chain = merge.Chains.Next();
  AppendCells(chain, wildcards);
  for (int group : touching) AppendCells(chain, merge.Played.ColourGroups[group]);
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

// Each candidate's score, and which of the few distinct scores it has.
struct ScoreBuckets {
  std::vector<int> Scores;    // the distinct scores, in the order they were first met
  std::vector<int> BucketOf;  // by candidate, its score's index in Scores
};

ScoreBuckets ScoreEach(Field& field) {
  ScoreBuckets buckets;
  LengthScores lengthScores;
  buckets.BucketOf.resize(field.Candidates.size());
  for (std::size_t i = 0; i < field.Candidates.size(); ++i) {
    ChainCandidate& candidate = field.Candidates[i];
    candidate.Score = CandidateScore(field, candidate, lengthScores);
    auto known = std::find(buckets.Scores.begin(), buckets.Scores.end(), candidate.Score);
    buckets.BucketOf[i] = static_cast<int>(known - buckets.Scores.begin());
    if (known == buckets.Scores.end()) buckets.Scores.push_back(candidate.Score);
  }
  return buckets;
}

// Best first by score, each score's candidates in their order: a stable counting sort over the few
// distinct scores. Entry i names the candidate that goes to place i.
std::vector<int> RankByScore(const ScoreBuckets& buckets) {
  const std::vector<int>& scores = buckets.Scores;
  std::vector<int> byRank(scores.size());
  for (std::size_t bucket = 0; bucket < scores.size(); ++bucket) byRank[bucket] = static_cast<int>(bucket);
  std::sort(byRank.begin(), byRank.end(), [&](int a, int b) { return scores[a] > scores[b]; });
  std::vector<int> sizes(scores.size());
  for (int bucket : buckets.BucketOf) ++sizes[bucket];
  std::vector<int> next(scores.size());
  int running = 0;
  for (int bucket : byRank) {
    next[bucket] = running;
    running += sizes[bucket];
  }
  std::vector<int> order(buckets.BucketOf.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[next[buckets.BucketOf[i]]++] = static_cast<int>(i);
  return order;
}

// Into that order by swaps along each cycle, so every cell list keeps its storage.
void Reorder(std::vector<ChainCandidate>& candidates, const std::vector<int>& order) {
  std::vector<bool> placed(candidates.size());
  for (std::size_t start = 0; start < candidates.size(); ++start) {
    if (placed[start]) continue;
    std::size_t at = start;
    while (true) {
      placed[at] = true;
      std::size_t from = static_cast<std::size_t>(order[at]);
      if (from == start) break;
      std::swap(candidates[at], candidates[from]);
      at = from;
    }
  }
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
  KindMasks kinds(field);
  CellListFiller colours(field.ColourGroups, field.SpareCellLists);
  CellListFiller wildcards(field.WildcardGroups, field.SpareCellLists);
  CellMask grouped = 0;
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& tile = field.Grid[index];
    if (!IsMovableChip(tile) || (grouped & CellBit(index))) continue;
    CellMask group = FloodFill(index, kinds[tile.ChipKind]);
    grouped |= group;
    FillCells((tile.ChipKind == WildcardChip ? wildcards : colours).Next(), group);
  }
}

void BuildMergedChains(Field& field) {
  std::vector<CellMask> colourMasks;
  colourMasks.reserve(field.ColourGroups.size());
  for (const std::vector<Cell>& group : field.ColourGroups) colourMasks.push_back(MaskOf(group));
  CellListFiller chains(field.MergedChains, field.SpareCellLists);
  MergeContext merge{field, chains, MaxWildcardChains, {}};
  for (const std::vector<Cell>& wildcards : field.WildcardGroups) MergeWildcardGroup(merge, wildcards, colourMasks);
  if (merge.Budget == 0) DebugLog("Field: the wildcards merge into more than %zu chains; the rest are left out\n", MaxWildcardChains);
  for (const std::vector<Cell>& group : field.ColourGroups) chains.Next() = group;
}

void BuildCandidates(Field& field) {
  std::size_t used = 0;
  for (const std::vector<Cell>& chain : field.MergedChains) {
    if (chain.size() < ShortestChain) continue;
    if (used == field.Candidates.size()) field.Candidates.push_back({TakeSpare(field.SpareCellLists), 0});
    ChainCandidate& candidate = field.Candidates[used++];
    candidate.Cells.assign(chain.begin(), chain.end());
    candidate.Score = 0;
  }
  for (std::size_t i = used; i < field.Candidates.size(); ++i) {
    field.SpareCellLists.push_back(std::move(field.Candidates[i].Cells));
  }
  field.Candidates.resize(used);
}

void ScoreCandidates(Field& field) {
  std::vector<ChainCandidate>& candidates = field.Candidates;
  if (candidates.empty()) return;
  ScoreBuckets buckets = ScoreEach(field);
  ClearMarks(field);
  Reorder(candidates, RankByScore(buckets));
}

void ChooseHint(Field& field) {
  int count = static_cast<int>(field.Candidates.size());
  if (count <= 1) {
    field.HintIndex = count - 1;
    return;
  }
  int percent = std::clamp(field.HintPoolPercent, 0, 100);
  // At 100 percent the pool would reach one past the last candidate.
  field.HintIndex = GameRandom.Next() % std::min(count, count * percent / 100 + 1);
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
