#pragma once

#include <vector>

#include "tools/soundbuild/SoundDescription.h"

// One note a track plays: which instrument, when (seconds into the loop) and for how long.
struct SequencedNote {
  const Instrument* Player = nullptr;
  double Frequency = 0;
  double Start = 0;
  double Length = 0;  // held
  double Gain = 1;    // linear
  double Pan = 0;
};

// Every note of every track, each track's pattern repeated to fill the piece. The notes point
// into the description, which must outlive them.
std::vector<SequencedNote> SequenceNotes(const SoundDescription& piece);

// The loop's length in seconds.
double PieceSeconds(const SoundDescription& piece);
