/*
 * Checks the parser for one pattern item: notes joined by +, or the rest r, then a colon and a
 * length in beats. A refused item must leave the caller's step alone.
 */
#include "tools/soundbuild/PatternStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PatternStep, ReadsNotesChordsAndRests) {
  struct Case {
    std::string Item;
    std::vector<double> Hertz;
    double Beats;
  };
  const std::vector<Case> cases = {
      {"A4:1", {440.0}, 1},
      {"A3+C#4+E4:2", {220.0, 277.1826, 329.6276}, 2},
      {"r:0.5", {}, 0.5},
      {"A5:0.25", {880.0}, 0.25},
  };
  for (const Case& row : cases) {
    PatternStep step;
    ASSERT_TRUE(ParsePatternStep(row.Item, step)) << row.Item;
    EXPECT_EQ(step.Beats, row.Beats) << row.Item;
    // A wrong count must end the test here, since the loop below indexes Frequencies by the
    // expected size.
    ASSERT_EQ(step.Frequencies.size(), row.Hertz.size()) << row.Item;
    for (std::size_t i = 0; i < row.Hertz.size(); ++i) EXPECT_NEAR(step.Frequencies[i], row.Hertz[i], 0.01) << row.Item;
  }
}

TEST(PatternStep, RefusesMalformedSteps) {
  // The length must be above zero, and a rest can't be joined with a note.
  for (const std::string item : {"A4", "A4:", "A4:0", "A4:-1", "A4:x", ":1", "A4+:1", "+A4:1", "Q4:1", "r+A4:1", "A4;1"}) {
    PatternStep step;
    step.Beats = 7;
    EXPECT_FALSE(ParsePatternStep(item, step)) << item;
    EXPECT_EQ(step.Beats, 7) << item << ": unchanged";
  }
}
