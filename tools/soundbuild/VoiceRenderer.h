#pragma once

#include "engine/platform/RandomGenerator.h"
#include "tools/soundbuild/SoundDescription.h"
#include "tools/soundbuild/StereoBuffer.h"

// One note of one voice as it is placed in a buffer.
struct VoiceNote {
  double Frequency = 0;  // the note's; the voice applies its ratio, detune, sweep and vibrato
  double Start = 0;      // seconds into the buffer
  double Length = 0;     // held seconds before the release
  double Gain = 1;       // linear, on top of the voice's own
  double Pan = 0;        // added to the voice's own
};

// Adds the note, envelope, filter and pan applied, into the buffer.
void RenderVoice(const VoiceSettings& voice, const VoiceNote& note, RandomGenerator& noise, StereoBuffer& out);

// Seconds from the note's start to its last sound.
double VoiceEnd(const VoiceSettings& voice, double heldLength);

// A gain in decibels as a factor.
double DecibelsToGain(double decibels);
