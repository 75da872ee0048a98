/*
 * Checks the parser that turns a letter, an optional # or b and one octave digit into hertz,
 * against known pitches and near-miss spellings.
 */
#include "tools/soundbuild/NoteName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NoteName, ReadsNotesInEqualTemperament) {
  struct Case {
    std::string Name;
    double Hertz;
  };
  // Each semitone is a factor of 2^(1/12) counted from A4 = 440 Hz. The octave digit belongs to
  // the letter before the flat is applied, so Cb4 is B3, 246.94 Hz.
  const std::vector<Case> cases = {
      {"A4", 440.0},     {"A0", 27.5},      {"A5", 880.0},      {"C4", 261.6256},
      {"C#5", 554.3653}, {"Db5", 554.3653}, {"Bb3", 233.0819},  {"E5", 659.2551},
      {"B9", 15804.27},  {"Cb4", 246.9417}, {"G#2", 103.8262},
  };
  for (const Case& row : cases) {
    double hertz = 0;
    EXPECT_TRUE(ParseNoteName(row.Name, hertz)) << row.Name;
    EXPECT_NEAR(hertz, row.Hertz, 0.01) << row.Name;
  }
}

TEST(NoteName, RefusesWhatIsNoNote) {
  for (const std::string name : {"", "A", "H4", "a4", "A10", "A#", "Ax4", "A4x", "#4", "A-1", "Bbb4"}) {
    double hertz = 123;
    EXPECT_FALSE(ParseNoteName(name, hertz)) << name;
    EXPECT_EQ(hertz, 123) << name << ": unchanged";
  }
}
