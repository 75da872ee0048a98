#include "game/field/ChainAnalysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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
    if (Used == Lists.size()) Lists.push_back(TakeSpare());
    std::vector<Cell>& list = Lists[Used++];
    list.clear();
    return list;
  }

 private:
  std::vector<Cell> TakeSpare() {
    if (Spares.empty()) return {};
    std::vector<Cell> list = std::move(Spares.back());
    Spares.pop_back();
    return list;
  }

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

std::uint64_t GroupBit(int group) { return std::uint64_t{1} << group; }

struct MergeContext {
  std::vector<MergedChain>& Chains;
  const std::vector<MergedChain>& ColourChains;  // each colour group as a chain of its own
  std::size_t Budget = MaxWildcardChains;
  std::vector<int> Touching;  // the colour groups around the wildcard group at hand
};

// The wildcard group with every choice of one more colour group than it has cells, of those
// touching it; choices with more than one group that only meets it at a corner are dropped.
void MergeWithChoices(MergeContext& merge, const MergedChain& wildcards, std::uint64_t cornerOnly) {
  const std::vector<int>& touching = merge.Touching;
  auto take = [&](const MergedChain& chain, int pick) { return chain.Joined(merge.ColourChains[touching[pick]]); };
  auto visit = [&](const MergedChain& chain) {
    if (merge.Budget == 0) return false;
    --merge.Budget;
    merge.Chains.push_back(chain);
    return true;
  };
  CombinationWalk::Run(static_cast<int>(touching.size()), wildcards.Size + 1, cornerOnly, MaxCornerGroups, wildcards,
                       take, visit);
}

void MergeWildcardGroup(MergeContext& merge, const MergedChain& wildcards) {
  CellMask around = Dilate8(wildcards.Cells);
  CellMask beside = Dilate4(wildcards.Cells);
  std::vector<int>& touching = merge.Touching;
  touching.clear();
  std::uint64_t cornerOnly = 0;  // bit i: the i-th touching group meets the wildcards only at a corner
  for (std::size_t i = 0; i < merge.ColourChains.size(); ++i) {
    CellMask colours = merge.ColourChains[i].Cells;
    if (!(colours & around)) continue;
    if (!(colours & beside)) cornerOnly |= std::uint64_t{1} << touching.size();
    touching.push_back(static_cast<int>(i));
  }
  if (static_cast<int>(touching.size()) > wildcards.Size + 1) {
    MergeWithChoices(merge, wildcards, cornerOnly);
    return;
  }
  if (merge.Budget == 0) return;
  --merge.Budget;
  MergedChain chain = wildcards;
  for (int group : touching) chain = chain.Joined(merge.ColourChains[group]);
  merge.Chains.push_back(chain);
}

MergedChain GroupChain(int wildcardGroup, std::uint64_t colourGroups, const std::vector<Cell>& cells) {
  return {wildcardGroup, static_cast<int>(cells.size()), colourGroups, MaskOf(cells)};
}

// Ranks the candidates best first, each score's in the order of the merged chains, by a stable
// counting sort: a score follows from the length and, under the tile-layer goal, the layered cells,
// so the scores are few and each is worked out once.
class CandidateRanking {
 public:
  explicit CandidateRanking(const Field& field) {
    if (CurrentLevel.Mode != TileLayersGoal) return;
    for (int index = 0; index < FieldCells; ++index) {
      if (field.Grid[index].TileLayers > 0) Layered |= CellBit(index);
    }
  }

  // The first pass: every candidate in its order.
  void Count(const MergedChain& chain) {
    int bucket = Bucket(chain);
    if (bucket == static_cast<int>(Counts.size())) Counts.push_back(0);
    ++Counts[bucket];
    ++Total;
  }

  int Candidates() const { return Total; }

  // Between the passes: where each score's first candidate goes.
  void Rank() {
    std::vector<int> byRank(Scores.size());
    for (std::size_t bucket = 0; bucket < Scores.size(); ++bucket) byRank[bucket] = static_cast<int>(bucket);
    std::sort(byRank.begin(), byRank.end(), [&](int a, int b) { return Scores[a] > Scores[b]; });
    Next.resize(Scores.size());
    int running = 0;
    for (int bucket : byRank) {
      Next[bucket] = running;
      running += Counts[bucket];
    }
  }

  // The second pass, in the same order: the candidate's place and score.
  void Place(const MergedChain& chain, std::vector<ChainCandidate>& ranked) {
    int bucket = Bucket(chain);
    // Field by field: a candidate made whole first and copied in costs a stall on every one.
    ChainCandidate& candidate = ranked[Next[bucket]++];
    candidate.Chain = chain;
    candidate.Score = Scores[bucket];
  }

 private:
  static constexpr int Unknown = -1;

  // The index of the chain's score among the distinct scores met so far.
  int Bucket(const MergedChain& chain) {
    int layered = Layered ? std::popcount(chain.Cells & Layered) : 0;
    std::size_t key = static_cast<std::size_t>(layered * (FieldCells + 1) + chain.Size);
    if (key >= BucketOfKey.size()) BucketOfKey.resize(key + 1, Unknown);
    int& bucket = BucketOfKey[key];
    if (bucket == Unknown) bucket = BucketFor(ScoreOf(chain.Size, layered));
    return bucket;
  }

  static int ScoreOf(int length, int layered) {
    int extra = CurrentLevel.ChainScore(length, length) - length * GameplaySettings.ScorePerTileValue();
    return extra + LayeredCellBonus * layered;
  }

  int BucketFor(int score) {
    auto known = std::find(Scores.begin(), Scores.end(), score);
    if (known != Scores.end()) return static_cast<int>(known - Scores.begin());
    Scores.push_back(score);
    return static_cast<int>(Scores.size()) - 1;
  }

  CellMask Layered = 0;
  std::vector<int> BucketOfKey;  // by length and layered cells
  std::vector<int> Scores;       // the distinct scores, in the order they were first met
  std::vector<int> Counts;       // by score, its candidates
  std::vector<int> Next;         // by score, the place of its next candidate
  int Total = 0;
};

}  // namespace

bool IsMovableChip(const Tile& tile) { return tile.HasChip() && !tile.Obstacle; }

void Analyse(Field& field) {
  BuildGroups(field);
  BuildMergedChains(field);
  BuildCandidates(field);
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
  std::vector<MergedChain> colourChains;
  colourChains.reserve(field.ColourGroups.size());
  for (std::size_t group = 0; group < field.ColourGroups.size(); ++group) {
    std::uint64_t self = GroupBit(static_cast<int>(group));
    colourChains.push_back(GroupChain(MergedChain::NoWildcardGroup, self, field.ColourGroups[group]));
  }
  field.MergedChains.clear();
  MergeContext merge{field.MergedChains, colourChains, MaxWildcardChains, {}};
  for (std::size_t group = 0; group < field.WildcardGroups.size(); ++group) {
    MergeWildcardGroup(merge, GroupChain(static_cast<int>(group), 0, field.WildcardGroups[group]));
  }
  if (merge.Budget == 0) DebugLog("Field: the wildcards merge into more than %zu chains; the rest are left out\n", MaxWildcardChains);
  field.MergedChains.insert(field.MergedChains.end(), colourChains.begin(), colourChains.end());
}

void BuildCandidates(Field& field) {
  CandidateRanking ranking(field);
  for (const MergedChain& chain : field.MergedChains) {
    if (chain.Size >= ShortestChain) ranking.Count(chain);
  }
  ranking.Rank();
  field.Candidates.resize(static_cast<std::size_t>(ranking.Candidates()));
  for (const MergedChain& chain : field.MergedChains) {
    if (chain.Size >= ShortestChain) ranking.Place(chain, field.Candidates);
  }
  // Ranking leaves the field without marks, as it always has when there was a candidate to rank.
  if (!field.Candidates.empty()) ClearMarks(field);
}

std::vector<Cell> ChainCells(const Field& field, const MergedChain& chain) {
  std::vector<Cell> cells;
  cells.reserve(chain.Size);
  if (chain.WildcardGroup != MergedChain::NoWildcardGroup) {
    AppendCells(cells, field.WildcardGroups[chain.WildcardGroup]);
  }
  for (std::uint64_t groups = chain.ColourGroups; groups; groups &= groups - 1) {
    AppendCells(cells, field.ColourGroups[std::countr_zero(groups)]);
  }
  return cells;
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
  return cell.IsValid() && (field.Candidates[field.HintIndex].Chain.Cells & CellBit(cell.Index()));
}

bool NoMoveCheck(Field& field, bool act) {
  if (!field.Candidates.empty() || !CurrentLevel.ModeHasRefill()) return false;
  if (act) field.SetState(NoMoves);
  return true;
}
