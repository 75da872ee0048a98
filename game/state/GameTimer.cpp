#include "game/state/GameTimer.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "game/state/DescGetters.h"

TimeValue UnixTimeNow() { return GameClock->Now(); }

void GameTimer::Load(const DescDocument& block) {
  Time = 0;
  GetTimeStamp(block, "Time", Time);
  StartMicroseconds = 0;
}

void GameTimer::Save(DescWriter& writer) const {
  // Saved unsigned: a period that never started is idle.
  writer.WriteInt64("Time", std::max<std::int64_t>(Time, 0));
}

void GameTimer::Update() {
  Now = UnixTimeNow();
  // A period cannot have started later than now: the wall clock was set back since, or the save
  // came from a clock that ran ahead. Left so, the period would last until the clock caught up.
  if (Time > Now.Seconds) Time = Now.Seconds;
}

void GameTimerAndId::Load(const DescDocument& block) {
  GameTimer::Load(block);
  GetWritableString(block, "Id", Id);
}

void GameTimerAndId::Save(DescWriter& writer) const {
  GameTimer::Save(writer);
  writer.WriteString("Id", Id);
}

void WriteTimerBlock(DescWriter& writer, const std::string& tag, const GameTimer& timer) {
  DescWriter block;
  writer.BeginBlock(block, tag);
  timer.Save(block);
  writer.EndBlock(block);
}
