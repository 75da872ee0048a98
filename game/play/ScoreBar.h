#pragma once

#include <array>

#include "engine/graphics/Point.h"

class HudLayout;

// The in-level score bar: it fills from its empty end towards its full end as the score nears the
// gold score, and holds the three stars at the one-star and two-star scores and at its full end.

// A score's share of the gold score, 0 to 1; 1 when the level has no gold score.
float ScoreBarShare(long long score);
// How full the bar is: the score's share, and under goals other than the score goal at least the
// one-star share times the goal's progress, so that a reached goal shows its first star.
float ScoreBarFill();

// Draws the bar and its stars and stores where the three stars stand, for the star effects.
void DrawScoreBar(HudLayout& layout, std::array<Point, 3>& starPositions);
