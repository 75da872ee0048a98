#pragma once

#include "engine/platform/RandomGenerator.h"
#include "tools/soundbuild/SoundDescription.h"

// One waveform, -1..1, stepped one frame at a time at a frequency that may change every frame.
// Square and saw are band-limited (their steps smoothed over a frame), so high notes don't
// alias into harshness. Noise draws from the given generator, so the same seed gives the same
// sound.
class Oscillator {
 public:
  Oscillator(Wave shape, double duty, RandomGenerator& noise);

  double Next(double frequency);

 private:
  double Shape(double increment) const;

  Wave Form;
  double Duty;
  RandomGenerator& Noise;
  double Phase = 0;  // 0..1
};
