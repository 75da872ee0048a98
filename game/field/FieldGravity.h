#pragma once

class Field;

// After a removal the remaining chips fall in the field's gravity direction, each line split into
// segments at no cells and below locks. Emptied cells take new chips from the level's spawn table
// when refill is set (and the segment is not closed by a lock at its far end), else stay empty.
// A chip that moved, and every new chip, gets the FallStart its fall is drawn from.
void Gravity(Field& field, bool refill);
