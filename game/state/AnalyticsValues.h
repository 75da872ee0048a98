#pragma once

// The values analytics events carry.

// The level chosen for play, or the last opened level when none is chosen.
int AnalyticsLevelOrLast();
// The points of an amount of gold (five a piece) and of coins (one per 40), at least 1 each; the
// caller sends none for an amount of 0 or less.
int GoldPoints(int gold);
int CoinPoints(int coins);
