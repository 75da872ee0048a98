/*
 * Expands one track over a whole piece and compares each note's pitch, times, gain, pan and
 * instrument with values worked out by hand.
 */
#include "tools/soundbuild/Sequencer.h"

#include <gtest/gtest.h>

#include "tests/tools/soundbuild/SynthesisTestTools.h"

TEST(Sequencer, RepeatsEachTrackToFillThePiece) {
  SoundDescription piece = DescriptionOf(
      "Tempo=120\nBeats=8\n<Instrument>\n{\n   Name=pad\n   <Voice>\n   {\n   }\n}\n"
      "<Track>\n{\n   Instrument=pad\n   Legato=0.5\n   Gain=-6\n   Pan=0.5\n   Transpose=12\n"
      "   Notes={ A3:1 r:1 C4+E4:2 }\n}\n");
  EXPECT_DOUBLE_EQ(PieceSeconds(piece), 4.0);
  struct Expected {
    double Hertz;
    double Start;
    double Length;
  };
  // At 120 per minute a beat is 0.5 s, so the 4-beat pattern lasts 2 s and plays twice in the 4 s
  // piece. Legato=0.5 halves the sounding time (A3:1 gives 0.25 s), the rest only moves time on,
  // and Transpose=12 lifts A3 from 220 to 440 Hz.
  const std::vector<Expected> expected = {
      {440.0, 0.0, 0.25}, {523.2511, 1.0, 0.5}, {659.2551, 1.0, 0.5},
      {440.0, 2.0, 0.25}, {523.2511, 3.0, 0.5}, {659.2551, 3.0, 0.5},
  };
  std::vector<SequencedNote> notes = SequenceNotes(piece);
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_NEAR(notes[i].Frequency, expected[i].Hertz, 0.001) << i;
    EXPECT_DOUBLE_EQ(notes[i].Start, expected[i].Start) << i;
    EXPECT_DOUBLE_EQ(notes[i].Length, expected[i].Length) << i;
    EXPECT_NEAR(notes[i].Gain, 0.5012, 0.0001) << i;
    EXPECT_EQ(notes[i].Pan, 0.5) << i;
    // Player points into the piece's own Instruments, so the piece must outlive its notes.
    EXPECT_EQ(notes[i].Player, &piece.Instruments[0]) << i;
  }
}
