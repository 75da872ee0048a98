/*
 * Masters short tones in place and checks the result. A sample is brought to a loudness of -17, or
 * stays below it when its peak meets the -2 dB ceiling first, while a buffer marked Wraps goes to
 * -23 and keeps its length and its ends.
 */
#include "tools/soundbuild/Mastering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/soundbuild/Loudness.h"

namespace {

StereoBuffer Tone(double amplitude, double seconds, double silenceAfter) {
  StereoBuffer buffer;
  buffer.Resize(static_cast<std::size_t>((seconds + silenceAfter) * SampleRate));
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * SampleRate); ++i) {
    // The phase of 1 radian makes the first frame sin(1) = 0.84 of the amplitude, so a zero there
    // after mastering proves a fade, and the loop test can divide by it.
    buffer.Left[i] = buffer.Right[i] = amplitude * std::sin(2 * std::numbers::pi * 1000 * i / SampleRate + 1);
  }
  return buffer;
}

}  // namespace

TEST(Mastering, BringsASampleToItsLoudnessWithFadesAndNoSilentTail) {
  StereoBuffer sample = Tone(0.01, 0.2, 0.3);
  MasterSound(sample, MasteringTargets{});
  EXPECT_NEAR(MomentaryLoudness(sample), -17, 0.05);
  EXPECT_NEAR(static_cast<double>(sample.Frames()), 8820, 1) << "the silence after the tone is cut";
  EXPECT_EQ(sample.Left.front(), 0) << "faded in";
  EXPECT_EQ(sample.Left.back(), 0) << "faded out";
  EXPECT_LT(std::abs(sample.Left[40]), 0.1) << "still fading in 1 ms into the sound";
}

TEST(Mastering, KeepsAPeakySoundUnderTheCeiling) {
  StereoBuffer click = Tone(0.0001, 0.1, 0);
  // One frame 100 times above the tone sets the peak but adds little loudness, so the gain meets
  // the ceiling first.
  click.Left[1000] = click.Right[1000] = 0.01;
  MasterSound(click, MasteringTargets{});
  EXPECT_NEAR(GainToDecibels(PeakLevel(click)), -2, 0.001);
  EXPECT_LT(MomentaryLoudness(click), -17) << "the ceiling wins over the loudness";
}

TEST(Mastering, LeavesALoopWholeAndQuieterThanTheEffects) {
  StereoBuffer loop = Tone(0.9, 1.0, 0.0);
  loop.Wraps = true;
  StereoBuffer before = loop;
  MasterSound(loop, MasteringTargets{});
  EXPECT_EQ(loop.Frames(), 44100u);
  EXPECT_NEAR(MomentaryLoudness(loop), -23, 0.05);
  double gain = loop.Left[22050] / before.Left[22050];
  EXPECT_NEAR(loop.Left.front() / before.Left.front(), gain, 1e-9) << "no fade at the seam";
  EXPECT_NEAR(loop.Right.back() / before.Right.back(), gain, 1e-9);
}

TEST(Mastering, LeavesSilenceSilent) {
  StereoBuffer silence;
  silence.Resize(100);
  MasterSound(silence, MasteringTargets{});
  // No gain can bring silence to the target, so the samples must stay exactly zero.
  EXPECT_EQ(PeakLevel(silence), 0);
}
