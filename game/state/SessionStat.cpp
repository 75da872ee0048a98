/*
 * Moves the record of one level attempt to and from a saved block, and fills it from the level.
 * Read and Write share the same ten keys, so a new field needs a line in both. FillFromLevel sets
 * the measured values only and leaves the level name, the boosters and the two action and purchase
 * lists as they were.
 */
#include "game/state/SessionStat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "game/level/Level.h"
#include "game/state/DescGetters.h"
#include "game/state/GameTimer.h"

namespace {

constexpr float Percent = 100.0f;

// A float cut toward zero; past the int range it saturates, where a plain cast is undefined.
int TruncatedToInt(float value) {
  // NaN compares false with both limits, so the clamp would let it through to a cast that is
  // undefined for it.
  if (std::isnan(value)) return 0;
  // Clamped as double because it holds both int limits exactly, while float cannot hold the upper
  // one.
  return static_cast<int>(
      std::clamp<double>(std::trunc(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void SessionStat::Read(const DescDocument& block) {
  std::int64_t seconds = 0;
  // The block holds whole seconds, so the finer part of the time starts at 0.
  if (GetTimeStamp(block, "TimeOfDay", seconds)) TimeOfDay = {seconds, 0};
  GetWritableString(block, "LevelName", LevelName);
  block.GetIntList("Boosters", Boosters);
  block.GetInt("Moves", Moves);
  block.GetInt("Time", Time);
  block.GetInt("Score", Score);
  block.GetInt("PctgComplete", PctgComplete);
  block.GetInt("StarsNum", StarsNum);
  block.GetIntList("InGameActions", InGameActions);
  block.GetIntList("BuyExtraTime", BuyExtraTime);
}

void SessionStat::Write(DescWriter& writer) const {
  // Saved unsigned, as every time stamp of the saves is.
  writer.WriteInt64("TimeOfDay", std::max<std::int64_t>(TimeOfDay.Seconds, 0));
  writer.WriteString("LevelName", LevelName);
  writer.WriteIntList("Boosters", Boosters);
  writer.WriteInt("Moves", Moves);
  writer.WriteInt("Time", Time);
  writer.WriteInt("Score", Score);
  writer.WriteInt("PctgComplete", PctgComplete);
  writer.WriteInt("StarsNum", StarsNum);
  writer.WriteIntList("InGameActions", InGameActions);
  writer.WriteIntList("BuyExtraTime", BuyExtraTime);
}

void SessionStat::FillFromLevel(const Level& level, const TileGrid& grid) {
  TimeOfDay = UnixTimeNow();
  Moves = level.MovesUsed;
  Time = TruncatedToInt(level.Elapsed);
  Score = level.Score;
  // Cut, not rounded: a progress of 0.999 is stored as 99, so an unfinished goal does not show as
  // 100.
  PctgComplete = TruncatedToInt(level.GoalProgress(grid) * Percent);
  StarsNum = level.StarLevel(level.Score);
}
