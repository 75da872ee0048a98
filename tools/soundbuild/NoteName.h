#pragma once

#include <string>

// A note written as a letter A to G, an optional "#" or "b", and an octave 0 to 9 ("A4" is
// 440 Hz, "C#5", "Bb3"), in equal temperament. False for anything else, frequency unchanged.
bool ParseNoteName(const std::string& name, double& frequency);

// The frequency a number of semitones above (or below, when negative) another.
double TransposeFrequency(double frequency, double semitones);
