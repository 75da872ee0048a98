#pragma once

class Field;

// What leaving a level books, whichever way it is left, in this order: on a level that ran its
// course (no moves or time left) its stars and the gold they pay, and on a win also the stars on
// the map, the next level unlocked and a new best score (with one energy while energy is below
// its ceiling); then the offers, the players' levels, the session record and the achievements
// (outside the autotests, the goals reached kept to be claimed), and one save each of the
// settings, statistics and sessions. A level left with moves or time to spare pays nothing and
// records no stars or scores. The field is the finished one; a level left while a chain was being
// removed or its end was under way first plays them out at once, unseen, to where watching them
// would have led, and is booked by that: won, or lost without the offer to continue.
void BookLevelEnd(Field& field);

// The gold analytics counts for gold paid at a level's end: 0 for none, else at least 1.
int LevelGoldPoints(int gold);
