#pragma once

#include "tools/soundbuild/StereoBuffer.h"

// Levels every sound the same way, so cues sit evenly beside each other.
struct MasteringTargets {
  double SampleLoudness = -17;  // decibels, as MomentaryLoudness measures
  double MusicLoudness = -23;   // music sits under the effects
  double PeakCeiling = -2;      // decibels of full scale; the encoder may add a little
};

// A sample loses its silent tail and gets short fades at both ends (no click when it starts or
// stops); a loop keeps its ends, which already meet. Then the gain that brings it to its target
// loudness, lowered where the peak would pass the ceiling. A silent buffer stays silent.
void MasterSound(StereoBuffer& buffer, const MasteringTargets& targets);
