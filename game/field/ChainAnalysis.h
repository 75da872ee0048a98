#pragma once

#include <vector>

#include "game/field/Cell.h"
#include "game/field/MergedChain.h"

class Field;
class Tile;

// The chains the player could make. Movable cells hold a chip and no obstacle; groups are the
// largest sets of equal chips connected through the eight neighbours. A wildcard group merges with
// the colour groups around it into possible chains; every chain of three or more cells is a
// candidate, best first.

bool IsMovableChip(const Tile& tile);
// Rebuilds ColourGroups, WildcardGroups, MergedChains and Candidates.
void Analyse(Field& field);
void BuildGroups(Field& field);
void BuildMergedChains(Field& field);
// Every merged chain of three or more cells becomes a candidate, scored, best first; equal scores
// keep the order of the merged chains.
void BuildCandidates(Field& field);
// The chain's cells from the groups of the analysis that found it: its wildcards, then each colour
// group in list order.
std::vector<Cell> ChainCells(const Field& field, const MergedChain& chain);
// Draws the hint among the best candidates; -1 without any.
void ChooseHint(Field& field);
bool IsHintCell(const Field& field, Cell cell);
// With no candidate, the field is reshuffled under the goals with refill (when act is set) and
// true comes back; otherwise false.
bool NoMoveCheck(Field& field, bool act);
