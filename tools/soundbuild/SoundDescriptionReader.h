#pragma once

#include <functional>
#include <string>

#include "tools/soundbuild/SoundDescription.h"

// Gives the text of a file that a description names (its "Instruments"); false when it can't.
using IncludeReader = std::function<bool(const std::string& name, std::string& text)>;

// Reads a sound description: descriptor text whose keys and blocks say what to synthesize.
//
// A sample holds <Voice> blocks and, optionally, Seed (noise), Length (a cap in seconds) and the
// echo keys Echo (delay in seconds), EchoFeedback and EchoMix. A music piece holds Tempo (beats per
// minute), Beats (the loop's length), <Instrument> blocks (Name and <Voice> blocks), <Track> blocks
// (Instrument, Notes, and Gain, Pan, Legato, Transpose), the echo keys, Seed, and Instruments: a
// list of files, beside the description, that hold more <Instrument> blocks.
//
// A voice: Wave (sine, triangle, square, saw, noise), Ratio, Detune (cents), Attack, Decay,
// Sustain, Release, Gain (dB), Pan, Sweep (semitones) and SweepTime, Vibrato (semitones) and
// VibratoRate, Duty, Filter (none, lowpass, highpass, bandpass), Cutoff and CutoffEnd (Hz),
// Resonance. A sample's voice also takes its pitch (Note, Frequency or Chord, with Strum), Start
// and Length; an instrument's voice takes them from the track.
//
// False on the first unknown key or block, missing key or bad value, with one line in error that
// names the place (place, then the block) and the key.
bool ReadSoundDescription(const std::string& text, const std::string& place, const IncludeReader& readInclude,
                          SoundDescription& description, std::string& error);
