/*
 * Filters a signal one sample at a time: SetCutoff turns a frequency into three coefficients, and
 * Next uses them to advance two state values and pick the output for the kind. The states survive
 * a change of cutoff, so the signal runs on without a restart.
 */
#include "tools/soundbuild/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundbuild/StereoBuffer.h"

namespace {

constexpr double HighestCutoffShare = 0.45;  // of the rate

}  // namespace

StateVariableFilter::StateVariableFilter(FilterKind kind, double resonance) : Kind(kind), Damping(1 / resonance) {
  SetCutoff(1000);
}

void StateVariableFilter::SetCutoff(double hertz) {
  // The tangent below shoots up towards half the rate, so the cutoff stops at 0.45 * 44100 = 19845
  // Hz.
  double cutoff = std::clamp(hertz, 1.0, HighestCutoffShare * SampleRate);
  double g = std::tan(std::numbers::pi * cutoff / SampleRate);
  A1 = 1 / (1 + g * (g + Damping));
  A2 = g * A1;
  A3 = g * A2;
}

double StateVariableFilter::Next(double input) {
  double v3 = input - State2;
  double band = A1 * State1 + A2 * v3;
  double low = State2 + A2 * State1 + A3 * v3;
  State1 = 2 * band - State1;
  State2 = 2 * low - State2;
  switch (Kind) {
    case FilterKind::None:
      return input;
    case FilterKind::LowPass:
      return low;
    case FilterKind::HighPass:
      return input - Damping * band - low;
    case FilterKind::BandPass:
      return band;
  }
  return input;
}
