/*
 * Mixes a whole sound into one stereo buffer by adding note after note with RenderVoice, then
 * applies the echo to the finished mix. A single noise generator, seeded from the description,
 * passes through the voices in order, so a change in that order can change how the noise falls.
 */
#include "tools/soundbuild/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/RandomGenerator.h"
#include "tools/soundbuild/Echo.h"
#include "tools/soundbuild/Sequencer.h"
#include "tools/soundbuild/VoiceRenderer.h"

namespace {

// However its voices and echo add up, no sample runs longer.
constexpr double LongestSample = 600;

std::size_t FramesOf(double seconds) { return static_cast<std::size_t>(std::ceil(seconds * SampleRate)); }

// With Start 0.5 and Strum 0.1, the third note of a chord (index 2) starts at 0.7 s.
double ChordNoteStart(const VoiceSettings& voice, std::size_t note) { return voice.Start + voice.Strum * note; }

double SampleSeconds(const SoundDescription& sample) {
  double end = 0;
  for (const VoiceSettings& voice : sample.Voices) {
    // Needs at least one frequency, or the subtraction wraps round; the reader gives even
    // unpitched noise one. Strum is not negative, so the last note is the last to start.
    double lastStart = ChordNoteStart(voice, voice.Frequencies.size() - 1);
    end = std::max(end, lastStart + VoiceEnd(voice, voice.Length));
  }
  end += EchoTail(sample.Echo);
  return std::min(sample.MaxLength > 0 ? std::min(end, sample.MaxLength) : end, LongestSample);
}

StereoBuffer SynthesizeSample(const SoundDescription& sample, RandomGenerator& noise) {
  StereoBuffer buffer;
  buffer.Resize(FramesOf(SampleSeconds(sample)));
  for (const VoiceSettings& voice : sample.Voices) {
    for (std::size_t note = 0; note < voice.Frequencies.size(); ++note) {
      RenderVoice(voice, {voice.Frequencies[note], ChordNoteStart(voice, note), voice.Length, 1, 0}, noise, buffer);
    }
  }
  return buffer;
}

StereoBuffer SynthesizeMusic(const SoundDescription& piece, RandomGenerator& noise) {
  StereoBuffer buffer;
  buffer.Wraps = true;
  // Rounded to the nearest frame, not up as for a sample, to keep the loop closest to its true
  // length.
  buffer.Resize(static_cast<std::size_t>(std::llround(PieceSeconds(piece) * SampleRate)));
  for (const SequencedNote& note : SequenceNotes(piece)) {
    for (const VoiceSettings& voice : note.Player->Voices) {
      RenderVoice(voice, {note.Frequency, note.Start, note.Length, note.Gain, note.Pan}, noise, buffer);
    }
  }
  return buffer;
}

}  // namespace

StereoBuffer SynthesizeSound(const SoundDescription& description) {
  RandomGenerator noise;
  noise.Seed(description.Seed);
  StereoBuffer buffer = description.IsMusic ? SynthesizeMusic(description, noise) : SynthesizeSample(description, noise);
  ApplyEcho(description.Echo, buffer);
  return buffer;
}
