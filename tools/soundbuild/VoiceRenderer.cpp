/*
 * Renders one note of one voice into a shared buffer. For each frame the oscillator gives a level
 * at the current pitch, the filter shapes it, envelope and gain scale it, and the pan splits it
 * between the channels. Oscillator, filter and envelope are made anew for each note, so notes
 * share only the noise generator and the buffer.
 */
#include "tools/soundbuild/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundbuild/Envelope.h"
#include "tools/soundbuild/NoteName.h"
#include "tools/soundbuild/Oscillator.h"
#include "tools/soundbuild/StateVariableFilter.h"

namespace {

constexpr double CentsPerSemitone = 100;
// A moving cutoff is recomputed this often; finer steps are not heard.
constexpr std::size_t CutoffStepFrames = 32;

// The glide is linear in semitones and then holds: a Sweep of 12 over 2 s stands at 6 after 1 s
// and stays at 12 from 2 s on.
double SemitonesAt(const VoiceSettings& voice, double seconds, double heldLength) {
  double sweepTime = voice.SweepTime > 0 ? voice.SweepTime : heldLength;
  double sweep = voice.Sweep * std::min(1.0, seconds / sweepTime);
  double vibrato = voice.Vibrato * std::sin(2 * std::numbers::pi * voice.VibratoRate * seconds);
  return sweep + vibrato;
}

// Moves by equal ratios in equal times, so a sweep from 400 to 1600 Hz passes 800 halfway.
double CutoffAt(const VoiceSettings& voice, double seconds, double end) {
  if (voice.CutoffEnd <= 0) return voice.Cutoff;
  return voice.Cutoff * std::pow(voice.CutoffEnd / voice.Cutoff, std::min(1.0, seconds / end));
}

// Equal-power pan whose centre keeps both channels at full level.
void PanGains(double pan, double& left, double& right) {
  // Voice and note pans are added before they get here, so 0.8 and 0.6 make 1.4; unclamped, that
  // would put a negative number under the root.
  double clamped = std::clamp(pan, -1.0, 1.0);
  // The squares of the two gains add up to 2 at any pan: 1 and 1 in the centre, 0 and about 1.41
  // at the far right.
  left = std::sqrt(1 - clamped);
  right = std::sqrt(1 + clamped);
}

}  // namespace

double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20); }

double VoiceEnd(const VoiceSettings& voice, double heldLength) { return heldLength + voice.Release; }

void RenderVoice(const VoiceSettings& voice, const VoiceNote& note, RandomGenerator& noise, StereoBuffer& out) {
  Envelope envelope(voice.Attack, voice.Decay, voice.Sustain, note.Length, voice.Release);
  Oscillator oscillator(voice.Shape, voice.Duty, noise);
  StateVariableFilter filter(voice.Filter, voice.Resonance);
  double base = TransposeFrequency(note.Frequency * voice.Ratio, voice.Detune / CentsPerSemitone);
  double gain = DecibelsToGain(voice.Gain) * note.Gain;
  double left = 0, right = 0;
  PanGains(voice.Pan + note.Pan, left, right);
  auto first = static_cast<std::size_t>(std::llround(note.Start * SampleRate));
  auto frames = static_cast<std::size_t>(std::ceil(envelope.AudibleEnd() * SampleRate));
  bool steadyPitch = voice.Sweep == 0 && voice.Vibrato == 0;
  bool filtered = voice.Filter != FilterKind::None;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    double seconds = static_cast<double>(frame) / SampleRate;
    // Frame 0 counts as a step, so the voice's own cutoff replaces the filter's initial one before
    // the first sample passes through.
    if (filtered && frame % CutoffStepFrames == 0) filter.SetCutoff(CutoffAt(voice, seconds, envelope.End()));
    double frequency = steadyPitch ? base : TransposeFrequency(base, SemitonesAt(voice, seconds, note.Length));
    double level = oscillator.Next(frequency);
    if (filtered) level = filter.Next(level);
    level *= envelope.LevelAt(seconds) * gain;
    out.Add(first + frame, level * left, level * right);
  }
}
