#pragma once

class Field;

// The end of a level that reached its goal with moves or time left: each step uses up one move or
// one time step and gives points (score and clear-the-chips goals) or places one random bonus
// (tile-layer and collect goals).
void EndLevelBonusStep(Field& field);
// Sets off the first bonus left on the field through a removal of its own; nothing when none is
// left.
void DetonateNextLeftover(Field& field);
