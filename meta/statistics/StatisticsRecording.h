#pragma once

#include <array>

#include "game/level/BonusKind.h"

// How play reaches `StatisticsInstance`. Chains, score gains and sent requests are also told to
// every achievement.

// A removed chain of that many cells; bonusCounts holds, by bonus slot, the bonuses (1..8) and
// wildcards (9) in it.
void RecordChain(int length, const std::array<int, BonusSlotCount>& bonusCounts);
// A chain's score gain; a gain without chain cells counts only into the total.
void RecordScoreGain(int gain, int chainCells);
// At a level's end: the best scores of the level, and a copy of its session record filled from
// the level as it stands. playedOut: no moves or time were left.
void RecordLevelSession(int score, bool playedOut);
// A request of that kind (0..2) was sent; other kinds count nothing.
void RecordRequestSent(int kind);
