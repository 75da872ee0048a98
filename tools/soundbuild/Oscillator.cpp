/*
 * Produces a waveform frame by frame from a phase that runs from 0 to 1. Next reads the level at
 * the current phase and only then advances, so the first frame is that of phase 0. Saw and square
 * soften their jumps with StepCorrection; noise ignores the phase.
 */
#include "tools/soundbuild/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundbuild/StereoBuffer.h"

namespace {

// The polynomial band-limited step: the correction near a jump at phase 0, for a phase advance
// of increment per frame.
double StepCorrection(double phase, double increment) {
  // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1.
  // Subtracted from a saw, both sides meet at 0 instead of leaping from 1 to -1.
  if (phase < increment) {
    double t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    double t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

double Wrapped(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave shape, double duty, RandomGenerator& noise) : Form(shape), Duty(duty), Noise(noise) {}

double Oscillator::Shape(double increment) const {
  switch (Form) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * Phase);
    case Wave::Triangle:
      return Phase < 0.5 ? 4 * Phase - 1 : 3 - 4 * Phase;
    case Wave::Saw:
      return 2 * Phase - 1 - StepCorrection(Phase, increment);
    case Wave::Square: {
      double level = Phase < Duty ? 1 : -1;
      // The square rises at phase 0 and falls at Duty, hence the opposite signs; wrapping the
      // shifted phase puts the fall at 0, where StepCorrection expects a jump.
      return level + StepCorrection(Phase, increment) - StepCorrection(Wrapped(Phase - Duty), increment);
    }
    case Wave::Noise:
      return Noise.Next() / (RandomGenerator::RandomMax / 2.0) - 1;
  }
  return 0;
}

double Oscillator::Next(double frequency) {
  // The cap is half the sample rate, the highest frequency the samples can carry. It also keeps
  // the two correction ranges from overlapping.
  double increment = std::min(frequency / SampleRate, 0.5);
  double level = Shape(increment);
  Phase = Wrapped(Phase + increment);
  return level;
}
