#pragma once

#include "game/field/Cell.h"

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
void BuildCandidates(Field& field);
void ScoreCandidates(Field& field);
// Draws the hint among the best candidates; -1 without any.
void ChooseHint(Field& field);
bool IsHintCell(const Field& field, Cell cell);
// With no candidate, the field is reshuffled under the goals with refill (when act is set) and
// true comes back; otherwise false.
bool NoMoveCheck(Field& field, bool act);
