#pragma once

#include "game/field/FieldState.h"

class Field;

// The end of a level that reached its goal with moves or time left: each step uses up one move or
// one time step and gives points (score and clear-the-chips goals) or places one random bonus
// (tile-layer and collect goals).
void EndLevelBonusStep(Field& field);
// Sets off the first bonus left on the field through a removal of its own; nothing when none is
// left.
void DetonateNextLeftover(Field& field);
// The level's end is under way towards a win: its goal reached, the end bonus, the leftover
// bonuses going off (their removals too) or the pause before the win. The field leads on to Won
// by itself from here.
bool IsWinningEndUnderWay(const Field& field);
// One of the states the end runs through, from the wait for the last bonuses to the win's pause.
bool IsLevelEndState(FieldState state);
// A chain of the player's (or a detonation they bought) is being removed: it leads back to play
// or, when it was the last move or reached the goal, into the level's end.
bool IsChainRemovalUnderWay(const Field& field);
