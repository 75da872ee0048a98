/*
 * Synthesizes short descriptions and measures the samples by peak level, zero crossings and the
 * amplitude at single frequencies, so the tests don't depend on exact waveforms. Levels here are
 * those before mastering, where a centred voice at default gain reaches 1.0 in each channel.
 * Measuring windows keep clear of attacks and releases where a steady level is expected.
 */
#include "tools/soundbuild/SoundSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/soundbuild/SynthesisTestTools.h"
#include "tools/soundbuild/Loudness.h"

namespace {

// Compares absolute values, so a trough counts as much as a crest. Among equals the first wins,
// and an empty vector gives 0.
std::size_t PeakFrame(const std::vector<double>& samples) {
  auto loudest = std::max_element(samples.begin(), samples.end(),
                                  [](double a, double b) { return std::abs(a) < std::abs(b); });
  return static_cast<std::size_t>(loudest - samples.begin());
}

}  // namespace

TEST(SoundSynthesizer, ASineOf100MsPeaksWhereItsEnvelopeSays) {
  StereoBuffer sound = SynthesizeSound(DescriptionOf(
      "<Voice>\n{\n   Note=A4\n   Length=0.1\n   Attack=0.02\n   Decay=0.03\n   Sustain=0.5\n   Release=0\n}\n"));
  ASSERT_EQ(sound.Frames(), 4410u) << "100 ms at 44100 Hz";
  EXPECT_EQ(sound.Left, sound.Right) << "a centred voice";
  std::size_t peak = PeakFrame(sound.Left);
  // The attack ends at frame 0.02 * 44100 = 882. Crests of either sign come about 50 frames apart
  // at 440 Hz, so the loudest one can miss that frame by a few dozen.
  EXPECT_NEAR(static_cast<double>(peak), 882, 60) << "the attack ends at 20 ms";
  EXPECT_NEAR(std::abs(sound.Left[peak]), 1.0, 0.02);
  EXPECT_NEAR(PeakBetween(sound.Left, 0, FramesAt(0.01)), 0.5, 0.02) << "halfway up the attack";
  EXPECT_NEAR(PeakBetween(sound.Left, FramesAt(0.08), 4410), 0.5, 0.01) << "held at the sustain level";
  // A sine crosses zero twice in each period, so 440 * 0.1 = 44 periods give 88 crossings.
  EXPECT_NEAR(ZeroCrossings(sound.Left, 0, 4410), 88, 1) << "44 periods of 440 Hz";
}

TEST(SoundSynthesizer, AChordsSpectrumHoldsItsNotes) {
  StereoBuffer sound = SynthesizeSound(
      DescriptionOf("<Voice>\n{\n   Chord={ A4, C#5, E5 }\n   Length=0.5\n   Attack=0.01\n   Release=0.01\n}\n"));
  std::size_t first = FramesAt(0.05), last = FramesAt(0.45);
  // Each note keeps the full amplitude of 1; it isn't divided by the number of notes, so a chord's
  // sum can pass 1.
  for (double note : {440.0, 554.3653, 659.2551}) EXPECT_NEAR(AmplitudeAt(sound.Left, note, first, last), 1.0, 0.05) << note;
  for (double between : {300.0, 500.0, 610.0, 880.0}) EXPECT_LT(AmplitudeAt(sound.Left, between, first, last), 0.05) << between;
}

TEST(SoundSynthesizer, AStrummedChordStartsItsNotesOneAfterAnother) {
  StereoBuffer sound = SynthesizeSound(
      DescriptionOf("<Voice>\n{\n   Chord={ A4, E5 }\n   Strum=0.2\n   Length=0.3\n   Attack=0.005\n}\n"));
  // The total is the strum of 0.2 s, the length of 0.3 s and the default release of 0.005 s. The
  // first note ends at 0.305 s, so the window from 0.32 s holds the second note alone.
  EXPECT_NEAR(sound.Frames(), FramesAt(0.505), 1) << "the last note starts at 0.2 s and ends 0.305 s later";
  EXPECT_NEAR(AmplitudeAt(sound.Left, 440, FramesAt(0.02), FramesAt(0.18)), 1.0, 0.05);
  EXPECT_LT(AmplitudeAt(sound.Left, 659.2551, FramesAt(0.02), FramesAt(0.18)), 0.05) << "the fifth waits";
  EXPECT_NEAR(AmplitudeAt(sound.Left, 659.2551, FramesAt(0.32), FramesAt(0.48)), 1.0, 0.05);
}

TEST(SoundSynthesizer, ASweepGlidesToItsInterval) {
  StereoBuffer sound = SynthesizeSound(
      DescriptionOf("<Voice>\n{\n   Note=A4\n   Sweep=12\n   SweepTime=0.1\n   Length=0.3\n   Release=0\n}\n"));
  // The window starts after the 0.1 s glide is over, so the pitch is steady: 880 Hz for 0.1 s
  // crosses zero 176 times.
  EXPECT_NEAR(ZeroCrossings(sound.Left, FramesAt(0.2), FramesAt(0.3)), 176, 2) << "an octave up: 880 Hz";
}

TEST(SoundSynthesizer, ALowPassDarkensASaw) {
  // The block is left open so that each use can add its filter keys before closing it.
  const std::string saw = "<Voice>\n{\n   Wave=saw\n   Note=A3\n   Length=0.5\n";
  StereoBuffer plain = SynthesizeSound(DescriptionOf(saw + "}\n"));
  StereoBuffer filtered = SynthesizeSound(DescriptionOf(saw + "   Filter=lowpass\n   Cutoff=300\n}\n"));
  std::size_t first = FramesAt(0.1), last = FramesAt(0.4);
  // 2200 Hz is ten times A3's 220 Hz, and 2 / (10 pi) = 0.064.
  EXPECT_NEAR(AmplitudeAt(plain.Left, 2200, first, last), 0.064, 0.01) << "a saw's tenth harmonic is 2 / (10 pi)";
  EXPECT_LT(AmplitudeAt(filtered.Left, 2200, first, last), 0.003);
  EXPECT_GT(AmplitudeAt(filtered.Left, 220, first, last), 0.5) << "the fundamental passes";
}

TEST(SoundSynthesizer, NoiseIsTheSameForTheSameSeed) {
  const std::string noise = "<Voice>\n{\n   Wave=noise\n   Length=0.05\n}\n";
  StereoBuffer first = SynthesizeSound(DescriptionOf(noise));
  StereoBuffer again = SynthesizeSound(DescriptionOf(noise));
  StereoBuffer other = SynthesizeSound(DescriptionOf("Seed=2\n" + noise));
  // Two silent buffers would also be equal, so the noise must first be shown to sound.
  EXPECT_GT(PeakLevel(first), 0.5);
  EXPECT_EQ(first.Left, again.Left);
  EXPECT_NE(first.Left, other.Left);
}

TEST(SoundSynthesizer, AnEchoRepeatsTheSoundLater) {
  StereoBuffer sound = SynthesizeSound(DescriptionOf(
      "Echo=0.1\nEchoFeedback=0.5\nEchoMix=0.5\n<Voice>\n{\n   Note=A4\n   Length=0.02\n   Release=0.005\n}\n"));
  // The voice with its release ends at 0.025 s and the left repeat begins at 0.1 s, so this window
  // lies in the gap.
  EXPECT_LT(PeakBetween(sound.Left, FramesAt(0.03), FramesAt(0.095)), 0.001) << "silence before the repeat";
  EXPECT_GT(PeakBetween(sound.Left, FramesAt(0.1), FramesAt(0.125)), 0.3);
  EXPECT_LT(PeakBetween(sound.Right, FramesAt(0.03), FramesAt(0.105)), 0.001) << "the right repeat comes later";
  EXPECT_GT(PeakBetween(sound.Right, FramesAt(0.107), FramesAt(0.132)), 0.3);
  EXPECT_GT(sound.Frames(), FramesAt(1.0)) << "room for the repeats to die away";
}

TEST(SoundSynthesizer, AMusicLoopRingsOnIntoItsBeginning) {
  StereoBuffer loop = SynthesizeSound(DescriptionOf(
      "Tempo=60\nBeats=4\n<Instrument>\n{\n   Name=pad\n   <Voice>\n   {\n      Attack=0.01\n      Release=0.5\n   }\n}\n"
      "<Track>\n{\n   Instrument=pad\n   Legato=1\n   Notes={ r:3 A4:1 }\n}\n"));
  // The note begins at 3 s and with Legato=1 is held to the loop's end at 4 s. Its 0.5 s release
  // therefore has to be added to the start of the buffer, which must not grow.
  ASSERT_EQ(loop.Frames(), 176400u) << "four beats at 60 per minute";
  EXPECT_GT(PeakBetween(loop.Left, 0, FramesAt(0.2)), 0.1) << "the release of the last beat";
  // From 0.6 s the wrapped release is over, and the next note doesn't start until 3 s.
  EXPECT_LT(PeakBetween(loop.Left, FramesAt(0.6), FramesAt(2.95)), 1e-9);
  // A full-scale 440 Hz sine moves by at most 2 pi * 440 / 44100 = 0.063 between frames, so a
  // larger jump would be a break in the wave.
  EXPECT_LT(std::abs(loop.Left.back() - loop.Left.front()), 0.07) << "no step at the seam";
}
