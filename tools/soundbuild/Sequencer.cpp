/*
 * Expands each track's pattern into notes with absolute times in seconds. Notes come out grouped
 * by track, not sorted by time across the piece. Each points to its instrument inside the
 * description and carries its gain already converted from decibels.
 */
#include "tools/soundbuild/Sequencer.h"

#include <cmath>

#include "tools/soundbuild/NoteName.h"
#include "tools/soundbuild/VoiceRenderer.h"

namespace {

constexpr double SecondsPerMinute = 60;

// When names repeat, the first instrument wins.
const Instrument* FindInstrument(const SoundDescription& piece, const std::string& name) {
  for (const Instrument& instrument : piece.Instruments) {
    if (instrument.Name == name) return &instrument;
  }
  return nullptr;
}

double PatternBeats(const Track& track) {
  double beats = 0;
  for (const PatternStep& step : track.Pattern) beats += step.Beats;
  return beats;
}

void SequenceTrack(const SoundDescription& piece, const Track& track, std::vector<SequencedNote>& notes) {
  const Instrument* player = FindInstrument(piece, track.InstrumentName);
  double secondsPerBeat = SecondsPerMinute / piece.Tempo;
  // Rounding rather than truncating keeps a quotient like 3.9999999 from losing a whole repeat.
  auto repeats = static_cast<int>(std::llround(piece.Beats / PatternBeats(track)));
  double beat = 0;
  for (int repeat = 0; repeat < repeats; ++repeat) {
    for (const PatternStep& step : track.Pattern) {
      for (double frequency : step.Frequencies) {
        // At tempo 120 a beat lasts 0.5 seconds, so a two-beat step at beat 3 with Legato 0.9
        // starts at 1.5 and is held for 0.9 seconds.
        notes.push_back({player, TransposeFrequency(frequency, track.Transpose), beat * secondsPerBeat,
                         step.Beats * track.Legato * secondsPerBeat, DecibelsToGain(track.Gain), track.Pan});
      }
      // Advancing once per step, outside the frequency loop, starts a chord's notes together and
      // lets a rest take its time. The beat is not reset between repeats.
      beat += step.Beats;
    }
  }
}

}  // namespace

double PieceSeconds(const SoundDescription& piece) { return piece.Beats * SecondsPerMinute / piece.Tempo; }

std::vector<SequencedNote> SequenceNotes(const SoundDescription& piece) {
  std::vector<SequencedNote> notes;
  for (const Track& track : piece.Tracks) SequenceTrack(piece, track, notes);
  return notes;
}
