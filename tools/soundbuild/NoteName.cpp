/*
 * Turns a note name into a frequency by counting its semitones from A4 and scaling 440 Hz by a
 * power of two. The frequency is written only after the whole name has passed its checks.
 */
#include "tools/soundbuild/NoteName.h"

#include <cmath>

namespace {

constexpr double ConcertPitch = 440.0;
constexpr int SemitonesPerOctave = 12;
constexpr int ConcertOctave = 4;
// Semitones of C, D, E, F, G, A, B above the C that begins their octave.
constexpr int LetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
constexpr int SemitonesFromCToA = 9;

}  // namespace

double TransposeFrequency(double frequency, double semitones) {
  return frequency * std::pow(2.0, semitones / SemitonesPerOctave);
}

bool ParseNoteName(const std::string& name, double& frequency) {
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = LetterSemitones[name[0] - 'A'];
  std::size_t octaveAt = 1;
  if (name[1] == '#' || name[1] == 'b') {
    // The result may leave 0..11, which carries the note into the next octave: "B#4" becomes 12
    // and sounds as C5, "Cb4" becomes -1 and sounds as B3.
    semitone += name[1] == '#' ? 1 : -1;
    octaveAt = 2;
  }
  // The octave must be the last character, which rejects "A#" and "A44" alike.
  if (octaveAt != name.size() - 1 || name[octaveAt] < '0' || name[octaveAt] > '9') return false;
  int octave = name[octaveAt] - '0';
  // For "C#5" this is 12 + 1 - 9 = 4 semitones above A4, about 554.37 Hz.
  int fromConcert = (octave - ConcertOctave) * SemitonesPerOctave + semitone - SemitonesFromCToA;
  frequency = TransposeFrequency(ConcertPitch, fromConcert);
  return true;
}
