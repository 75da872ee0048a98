/*
 * Checks the loudness and peak measurements on synthetic sines whose levels can be worked out by
 * hand. Both channels carry the same tone, and a full-scale 1 kHz sine in both is the 0 dB
 * reference for the other cases.
 */
#include "tools/soundbuild/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

StereoBuffer LoudnessTone(double hertz, double amplitude, double seconds, double silenceAfter = 0) {
  StereoBuffer buffer;
  buffer.Resize(static_cast<std::size_t>((seconds + silenceAfter) * SampleRate));
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * SampleRate); ++i) {
    buffer.Left[i] = buffer.Right[i] = amplitude * std::sin(2 * std::numbers::pi * hertz * i / SampleRate);
  }
  return buffer;
}

}  // namespace

TEST(Loudness, MeasuresTheLoudestMomentOfTheEarWeightedSound) {
  struct Case {
    std::string Label;
    StereoBuffer Sound;
    double Decibels;
  };
  // Half the amplitude is 20 log10(0.5) = -6.02 dB. The 0.1 s tone in silence reaches the same
  // figure another way: it fills a quarter of a 0.4 s window, and 10 log10(0.25) = -6.02.
  const std::vector<Case> cases = {
      {"full-scale 1 kHz", LoudnessTone(1000, 1.0, 1.0), 0.0},
      {"half scale", LoudnessTone(1000, 0.5, 1.0), -6.02},
      {"shorter than a moment: measured while it sounds", LoudnessTone(1000, 1.0, 0.1), 0.0},
      {"a tenth of a second in a longer silence", LoudnessTone(1000, 1.0, 0.1, 1.0), -6.02},
      {"the shelf lifts high tones by 4 dB", LoudnessTone(10000, 1.0, 1.0), 3.3},
      {"and the high-pass cuts the deepest", LoudnessTone(20, 1.0, 1.0), -14.0},
  };
  for (const Case& row : cases) EXPECT_NEAR(MomentaryLoudness(row.Sound), row.Decibels, 0.2) << row.Label;
  EXPECT_EQ(MomentaryLoudness(StereoBuffer{}), -200) << "nothing is silence";
}

TEST(Loudness, PeakIsTheHighestLevelOfEitherChannel) {
  StereoBuffer buffer;
  buffer.Resize(3);
  buffer.Left = {0.1, -0.2, 0.3};
  buffer.Right = {0.0, -0.7, 0.5};
  // The farthest sample from zero is the right channel's -0.7, so the sign has to be dropped
  // before comparing.
  EXPECT_EQ(PeakLevel(buffer), 0.7);
  EXPECT_NEAR(GainToDecibels(0.5), -6.0206, 0.0001);
}
