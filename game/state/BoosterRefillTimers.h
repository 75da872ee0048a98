#pragma once

#include <cstdint>
#include <string>

class DescWriter;

// The timers of `BoosterFromFriendsRefillTimers`, one per free booster from friends coming back.

// Gives a free booster for every timer whose period ended and drops it; saves when one ended.
void UpdateBoosterRefillTimers();
// Seconds until the first or the last of them ends, from their last stamps; the largest int and 0
// when none runs.
std::int64_t MinBoosterRefillSecondsLeft();
std::int64_t MaxBoosterRefillSecondsLeft();
// One block with the tag per timer.
void WriteBoosterRefillTimers(DescWriter& writer, const std::string& tag);
