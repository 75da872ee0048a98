/*
 * Rearranges chips by trial: each round plans a random order in ShuffleGrid, tests it, copies it
 * into Grid and has Analyse look for chains. ShuffleGrid carries the plan between the steps, so
 * PlanShuffle has to run before CountsAllowChain and ApplyShuffle. The rounds end once Candidates
 * is no longer empty.
 */
#include "game/field/FieldReshuffle.h"

#include <array>
#include <bit>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/field/CellMask.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/Field.h"

namespace {

// The chip and room tests pass on some rooms where no arrangement gives a chain; past this many
// shuffles the field is taken to have none.
constexpr int MaxShuffleAttempts = 10000;

struct ShuffledChip {
  int ChipKind;
  int BonusKind;
  Point Position;
};

}  // namespace

void Reshuffle(Field& field, bool animate) {
  for (int attempt = 0; attempt < MaxShuffleAttempts; ++attempt) {
    PlanShuffle(field);
    field.CanHaveChain = CountsAllowChain(field);
    field.HasRoom = HasConnectedRoom(field);
    // Breaking before ApplyShuffle keeps Grid untouched when a test fails.
    if (!field.CanHaveChain || !field.HasRoom) break;
    ApplyShuffle(field);
    Analyse(field);
    if (!field.Candidates.empty()) {
      if (animate) GameFieldEffects->ShuffleAnimation(field);
      ++field.ShuffleCount;
      field.ShuffleRequest = false;
      return;
    }
  }
  if (field.CanHaveChain && field.HasRoom) {
    DebugLog("Field: no reshuffle of %d gave a chain; the field has none\n", MaxShuffleAttempts);
    field.CanHaveChain = false;
  }
  // The request is cleared on giving up too; while it is set, CanApplyAction refuses another
  // shuffle.
  field.ShuffleRequest = false;
}

void PlanShuffle(Field& field) {
  std::vector<ShuffledChip> chips;
  for (const Tile& tile : field.Grid) {
    if (IsMovableChip(tile)) chips.push_back({tile.ChipKind, tile.BonusKind, tile.Position});
  }
  GameRandom.Shuffle(chips.begin(), chips.end());
  // Both loops apply the same test to an unchanged Grid, so next has one chip for each movable
  // cell.
  auto next = chips.begin();
  for (int index = 0; index < FieldCells; ++index) {
    Tile& planned = field.ShuffleGrid[index];
    if (!IsMovableChip(field.Grid[index])) {
      // Only the kind is reset; bonus and position may be left from an earlier plan, so readers
      // must test ChipKind first.
      planned.ChipKind = NoCell;
      continue;
    }
    planned.ChipKind = next->ChipKind;
    planned.BonusKind = next->BonusKind;
    // This is where the chip comes from; ApplyShuffle does not copy it, so tiles in Grid keep
    // their places.
    planned.Position = next->Position;
    ++next;
  }
}

bool CountsAllowChain(const Field& field) {
  std::array<int, ChipColours> colours{};
  int wildcards = 0;
  for (const Tile& tile : field.ShuffleGrid) {
    if (tile.ChipKind >= 0 && tile.ChipKind < ChipColours) ++colours[tile.ChipKind];
    if (tile.ChipKind == WildcardChip) ++wildcards;
  }
  int colourChips = 0;
  for (int count : colours) {
    if (count >= ShortestChain) return true;
    colourChips += count;
  }
  // Counts of 2 and 1 with one wildcard pass (3 colour chips); 2 and 0 with one wildcard do not.
  return colourChips >= ShortestChain && wildcards >= 1;
}

bool HasConnectedRoom(const Field& field) {
  CellMask movable = 0;
  for (int index = 0; index < FieldCells; ++index) {
    if (IsMovableChip(field.Grid[index])) movable |= CellBit(index);
  }
  while (movable) {
    CellMask room = FloodFill(std::countr_zero(movable), movable);
    if (std::popcount(room) >= ShortestChain) return true;
    // A room that is too small is taken out whole, so the next pass starts in another one and the
    // loop ends.
    movable &= ~room;
  }
  return false;
}

void ApplyShuffle(Field& field) {
  for (int index = 0; index < FieldCells; ++index) {
    const Tile& planned = field.ShuffleGrid[index];
    if (planned.ChipKind == NoCell) continue;
    field.Grid[index].ChipKind = planned.ChipKind;
    field.Grid[index].BonusKind = planned.BonusKind;
  }
}
