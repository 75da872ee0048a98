#pragma once

class Field;

// The end of a level that reached its goal with moves or time left: each step uses up one move or
// one time step and gives points (score and clear-the-chips goals) or places one random bonus
// (tile-layer and collect goals).
void EndLevelBonusStep(Field& field);
// Sets off the first bonus left on the field through a removal of its own; nothing when none is
// left.
void DetonateNextLeftover(Field& field);
// The field stands in the level's end: in one of the states the end runs through (the wait for the
// last bonuses, the end bonus, the leftover bonuses going off and their removals, the pause before
// a win or a loss) or in one it leads to (won, failed, the offer to continue).
bool IsInLevelEnd(const Field& field);
// The level has entered its end: it stands in it, or the chain of its last move is being removed
// with no move or time left to follow.
bool HasLevelEndBegun(const Field& field);
// A chain of the player's (or a detonation they bought) is being removed: it leads back to play
// or, when it was the last move or reached the goal, into the level's end.
bool IsChainRemovalUnderWay(const Field& field);
// The rest of the level at once, as its states would have run it: a chain's removal under way
// first, which leads back to play (where this stops) or into the end; then the end to where it
// leads: won, failed, or the offer to continue, which is left to the caller. The level clock runs
// through it as in play. What it would show and play goes to the field's effects and presentation.
void PlayOutLevelEnd(Field& field);
