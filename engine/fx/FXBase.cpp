/*
 * Keeps an effect's clock as the time left, from which both progress and the finished state
 * follow. With Duration 200 and TimeLeft 50, progress is 0.75.
 */
#include "engine/fx/FXBase.h"

#include <algorithm>

#include "engine/EngineServices.h"

bool FXBase::IsFinished() { return TimeLeft <= 0; }

void FXBase::Finish() { TimeLeft = -1; }

void FXBase::Update() { TimeLeft = std::max(0.0f, TimeLeft - FrameDeltaMs); }

void FXBase::CountDown(bool loop) {
  TimeLeft -= FrameDeltaMs;
  if (!loop) {
    TimeLeft = std::max(0.0f, TimeLeft);
  } else if (TimeLeft < 0) {
    // Adding Duration keeps the overshoot: -5 with a Duration of 100 becomes 95, so the loop
    // doesn't drift.
    TimeLeft += Duration;
  }
}

float FXBase::Progress() const {
  if (Duration <= 0) return 1;
  return 1 - TimeLeft / Duration;
}
