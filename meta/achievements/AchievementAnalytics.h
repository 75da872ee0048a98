#pragma once

// The analytics of a paid achievement goal.

// A reward's gold (events 38 and 40) and coins (events 39 and 48) as points, each only when above
// 0, carrying the level played or last opened.
void LogAchievementReward(int gold, int coins);
// A goal's points (event 30 with the goal id), then the level's (event 31).
void LogAchievementPoints(int id, int points);
