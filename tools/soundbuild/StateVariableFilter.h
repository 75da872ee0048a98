#pragma once

#include "tools/soundbuild/SoundDescription.h"

// A two-pole state-variable filter (trapezoidal integration), stable while its cutoff moves.
class StateVariableFilter {
 public:
  StateVariableFilter(FilterKind kind, double resonance);

  // Takes effect from the next frame; clamped below the Nyquist frequency.
  void SetCutoff(double hertz);
  double Next(double input);

 private:
  FilterKind Kind;
  double Damping;
  double A1 = 0;
  double A2 = 0;
  double A3 = 0;
  double State1 = 0;
  double State2 = 0;
};
