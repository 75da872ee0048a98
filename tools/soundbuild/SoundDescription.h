#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a sound description says, as the reader took it from the text. Times are seconds,
// frequencies hertz, gains decibels, pans -1 (left) to 1 (right).

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// One oscillator with its envelope, pitch movement and filter. In a sample it carries its own
// notes and timing; in an instrument the track's notes give pitch and held length.
struct VoiceSettings {
  Wave Shape = Wave::Sine;
  // The notes it plays at once (a chord); one frequency for a plain voice. Unused in instruments.
  std::vector<double> Frequencies;
  double Strum = 0;  // delay between the starts of a chord's notes, rising
  double Start = 0;
  double Length = 0;  // held before the release begins; attack and decay lie inside it
  double Ratio = 1;   // multiple of the note's frequency
  double Detune = 0;  // cents
  double Attack = 0.002;
  double Decay = 0;
  double Sustain = 1;  // level 0..1 the decay falls to
  double Release = 0.005;
  double Gain = 0;
  double Pan = 0;
  double Sweep = 0;      // semitones of glide, reached after SweepTime
  double SweepTime = 0;  // 0: over the held length
  double Vibrato = 0;    // depth in semitones
  double VibratoRate = 5;
  double Duty = 0.5;  // square wave's high share
  FilterKind Filter = FilterKind::None;
  double Cutoff = 1000;
  double CutoffEnd = 0;  // 0: no sweep; else the cutoff reached at the end of the sounding time
  double Resonance = 0.7071;
};

struct Instrument {
  std::string Name;
  std::vector<VoiceSettings> Voices;
};

// One step of a track's pattern: the notes sounding together (none for a rest) for a number of
// beats.
struct PatternStep {
  std::vector<double> Frequencies;
  double Beats = 0;
};

struct Track {
  std::string InstrumentName;
  double Gain = 0;
  double Pan = 0;
  double Legato = 0.9;  // share of each step's beats the note is held
  double Transpose = 0;  // semitones
  std::vector<PatternStep> Pattern;  // repeated to fill the piece
};

struct EchoSettings {
  double Delay = 0;  // 0: no echo
  double Feedback = 0.3;
  double Mix = 0.25;
};

struct SoundDescription {
  bool IsMusic = false;
  std::uint32_t Seed = 1;
  EchoSettings Echo;
  double MaxLength = 0;  // samples only; 0: as long as the voices and the echo ring
  std::vector<VoiceSettings> Voices;  // samples
  double Tempo = 0;  // music: beats per minute
  double Beats = 0;  // music: length of the loop in beats
  std::vector<Instrument> Instruments;
  std::vector<Track> Tracks;
};
