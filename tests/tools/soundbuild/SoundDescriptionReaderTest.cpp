/*
 * Feeds description texts to the reader and checks both the values it produces and the exact
 * message for each fault. Includes are served from a map in memory through a callback, so no test
 * touches the disk. Valid texts cover the two kinds of description, a sample made of voices and a
 * piece made of instruments and tracks. Each faulty text must yield one message with the place and
 * key, and leave the caller's description unchanged.
 */
#include "tools/soundbuild/SoundDescriptionReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

const std::map<std::string, std::string> Includes = {
    {"shared/bells.sound", "<Instrument>\n{\n   Name=bell\n   <Voice>\n   {\n      Ratio=2.76\n   }\n}\n"},
};

// Stands in for the disk. A name that isn't in the map returns false and leaves the text alone,
// which is how the missing include case gets its error.
bool ReadInclude(const std::string& name, std::string& text) {
  auto found = Includes.find(name);
  if (found == Includes.end()) return false;
  text = found->second;
  return true;
}

// Fixes the source name to test.sound, which is why each expected error starts with it.
bool Read(const std::string& text, SoundDescription& description, std::string& error) {
  return ReadSoundDescription(text, "test.sound", ReadInclude, description, error);
}

// The least a pitched voice needs: a pitch and a length. Cases add it so that the fault under test
// is the only one in the text.
const char* const PlainVoice = "<Voice>\n{\n   Note=A4\n   Length=0.1\n}\n";

}  // namespace

TEST(SoundDescriptionReader, ReadsASampleAndItsVoices) {
  // Each of the three voices gets its pitch differently: from one note, from none because it is
  // noise, and from a chord. Keys left out, such as EchoMix and Release, show the defaults.
  const std::string text =
      "Echo=0.2 // seconds\nEchoFeedback=0.4\nSeed=9\n"
      "<Voice>\n{\n   Wave=square\n   Note=A4\n   Length=0.25\n   Gain=-6\n   Filter=lowpass\n   Cutoff=800\n"
      "   CutoffEnd=200\n   Sweep=-12\n}\n"
      "<Voice>\n{\n   Wave=noise\n   Start=0.05\n   Length=0.1\n}\n"
      "<Voice>\n{\n   Chord={ A4, C#5, E5 }\n   Strum=0.03\n   Length=0.5\n}\n";
  SoundDescription sound;
  std::string error;
  ASSERT_TRUE(Read(text, sound, error)) << error;
  EXPECT_FALSE(sound.IsMusic);
  EXPECT_EQ(sound.Seed, 9u);
  EXPECT_EQ(sound.Echo.Delay, 0.2);
  EXPECT_EQ(sound.Echo.Feedback, 0.4);
  EXPECT_EQ(sound.Echo.Mix, 0.25) << "the default";
  ASSERT_EQ(sound.Voices.size(), 3u);
  const VoiceSettings& square = sound.Voices[0];
  EXPECT_EQ(square.Shape, Wave::Square);
  ASSERT_EQ(square.Frequencies.size(), 1u);
  EXPECT_NEAR(square.Frequencies[0], 440.0, 1e-9);
  EXPECT_EQ(square.Length, 0.25);
  // Gain stays in decibels and Sweep in semitones here; the reader doesn't convert them to
  // factors.
  EXPECT_EQ(square.Gain, -6);
  EXPECT_EQ(square.Filter, FilterKind::LowPass);
  EXPECT_EQ(square.Cutoff, 800);
  EXPECT_EQ(square.CutoffEnd, 200);
  EXPECT_EQ(square.Sweep, -12);
  EXPECT_EQ(square.Release, 0.005) << "the default";
  // Any other wave without a pitch is a fault, as the "no pitch" case below shows.
  EXPECT_EQ(sound.Voices[1].Shape, Wave::Noise) << "noise needs no pitch";
  EXPECT_EQ(sound.Voices[1].Start, 0.05);
  ASSERT_EQ(sound.Voices[2].Frequencies.size(), 3u);
  EXPECT_NEAR(sound.Voices[2].Frequencies[2], 659.2551, 0.001);
  EXPECT_EQ(sound.Voices[2].Strum, 0.03);
}

TEST(SoundDescriptionReader, ReadsMusicWithInstrumentsOfItsOwnAndIncluded) {
  // The voices inside instruments give neither pitch nor length, since the track's notes supply
  // both. Each pattern lasts 4 beats (2+2 and 1+1+2), which divides the piece's 8. Steps may be
  // separated by commas or by spaces.
  const std::string text =
      "Tempo=120\nBeats=8\nInstruments={ shared/bells.sound }\n"
      "<Instrument>\n{\n   Name=pad\n   <Voice>\n   {\n      Wave=triangle\n   }\n   <Voice>\n   {\n      Detune=7\n   }\n}\n"
      "<Track>\n{\n   Instrument=pad\n   Gain=-3\n   Notes={ A3+C4+E4:2, r:2 }\n}\n"
      "<Track>\n{\n   Instrument=bell\n   Legato=0.5\n   Notes={ A4:1 C5:1 // a rising pair\n      E5:2 }\n}\n";
  SoundDescription piece;
  std::string error;
  ASSERT_TRUE(Read(text, piece, error)) << error;
  EXPECT_TRUE(piece.IsMusic);
  EXPECT_EQ(piece.Tempo, 120);
  EXPECT_EQ(piece.Beats, 8);
  ASSERT_EQ(piece.Instruments.size(), 2u);
  // The order matters to code that uses indexes: the included bell takes index 0 although the text
  // defines pad itself.
  EXPECT_EQ(piece.Instruments[0].Name, "bell") << "included instruments come first";
  EXPECT_EQ(piece.Instruments[0].Voices[0].Ratio, 2.76);
  EXPECT_EQ(piece.Instruments[1].Name, "pad");
  ASSERT_EQ(piece.Instruments[1].Voices.size(), 2u);
  EXPECT_EQ(piece.Instruments[1].Voices[1].Detune, 7);
  ASSERT_EQ(piece.Tracks.size(), 2u);
  EXPECT_EQ(piece.Tracks[0].Gain, -3);
  ASSERT_EQ(piece.Tracks[0].Pattern.size(), 2u);
  EXPECT_EQ(piece.Tracks[0].Pattern[0].Frequencies.size(), 3u);
  // A rest is kept as a step with no frequencies, so its beats still count towards the pattern's
  // length.
  EXPECT_TRUE(piece.Tracks[0].Pattern[1].Frequencies.empty()) << "a rest";
  ASSERT_EQ(piece.Tracks[1].Pattern.size(), 3u) << "the list runs over two lines past a comment";
  EXPECT_EQ(piece.Tracks[1].Pattern[2].Beats, 2);
  EXPECT_EQ(piece.Tracks[1].Legato, 0.5);
}

TEST(SoundDescriptionReader, NamesThePlaceAndKeyOfTheFirstFault) {
  struct Case {
    std::string Label;
    std::string Text;
    std::string Error;
  };
  // A piece that lacks only its track, so the cases below can append a faulty one. The first two
  // lines are 10 + 8 = 18 characters, so music.substr(18) starts at the instrument block and
  // repeats it without the header; changing the tempo or beats text here means changing that 18.
  const std::string music = "Tempo=120\nBeats=8\n<Instrument>\n{\n   Name=pad\n   <Voice>\n   {\n   }\n}\n";
  // Only the first fault is reported, so a case may lack later parts: the silent instrument's
  // piece has no track either, yet the message names the instrument. Blocks of a kind are numbered
  // from 1, and a nested place is spelled from the outside in. Some figures: 100000 beats at 60
  // per minute last 100000 s, over the limit of 600, and steps of 1 + 2 = 3 beats don't go evenly
  // into 8. Where two pitch keys clash, the later one is blamed.
  const std::vector<Case> cases = {
      {"unknown key", std::string("Volume=3\n") + PlainVoice, "test.sound: Volume: is not a key here"},
      {"unknown voice key", "<Voice>\n{\n   Note=A4\n   Length=0.1\n   Colour=red\n}\n",
       "test.sound: Voice 1: Colour: is not a key here"},
      {"key twice", "<Voice>\n{\n   Note=A4\n   Note=C5\n   Length=0.1\n}\n", "test.sound: Voice 1: Note: is given twice"},
      {"bad wave", "<Voice>\n{\n   Wave=sinus\n   Note=A4\n   Length=0.1\n}\n",
       "test.sound: Voice 1: Wave: \"sinus\" is not one of sine, triangle, square, saw, noise"},
      {"not a number", "<Voice>\n{\n   Note=A4\n   Length=fast\n}\n", "test.sound: Voice 1: Length: \"fast\" is not a number"},
      {"number and junk", "<Voice>\n{\n   Note=A4\n   Length=0.1s\n}\n",
       "test.sound: Voice 1: Length: \"0.1s\" is not a number"},
      {"out of range", "<Voice>\n{\n   Note=A4\n   Length=0.1\n   Sustain=2\n}\n",
       "test.sound: Voice 1: Sustain: 2 is outside 0 .. 1"},
      {"bad note", "<Voice>\n{\n   Note=H4\n   Length=0.1\n}\n",
       "test.sound: Voice 1: Note: \"H4\" is not a note such as A4, C#5 or Bb3"},
      {"bad chord note", "<Voice>\n{\n   Chord={ A4, X5 }\n   Length=0.1\n}\n",
       "test.sound: Voice 1: Chord: \"X5\" is not a note such as A4, C#5 or Bb3"},
      {"two pitches", "<Voice>\n{\n   Note=A4\n   Chord={ A4 }\n   Length=0.1\n}\n",
       "test.sound: Voice 1: Chord: a voice takes one of Note, Frequency and Chord"},
      {"no pitch", "<Voice>\n{\n   Length=0.1\n}\n", "test.sound: Voice 1: Note: is missing (or Frequency, or Chord)"},
      {"no length", "<Voice>\n{\n   Note=A4\n}\n", "test.sound: Voice 1: Length: is missing"},
      {"second voice", std::string(PlainVoice) + "<Voice>\n{\n   Note=A4\n   Length=-1\n}\n",
       "test.sound: Voice 2: Length: -1 is outside 0 .. 600"},
      {"unknown block", std::string("<Voise>\n{\n}\n") + PlainVoice, "test.sound: <Voise>: is not a block here"},
      {"no voice", "Echo=0.1\n", "test.sound: <Voice>: a sound needs one"},
      {"track of music in a sample", std::string(PlainVoice) + "<Track>\n{\n}\n", "test.sound: <Track>: is not a block here"},
      {"no beats", "Tempo=120\n", "test.sound: Beats: is missing"},
      {"an endless piece", "Tempo=60\nBeats=100000\n", "test.sound: Beats: the piece would last 100000 s, longer than 600"},
      {"pitch in an instrument", "Tempo=120\nBeats=4\n<Instrument>\n{\n   Name=pad\n   <Voice>\n   {\n      Note=A4\n   }\n}\n",
       "test.sound: Instrument 1: Voice 1: Note: is not a key here"},
      {"silent instrument", "Tempo=120\nBeats=4\n<Instrument>\n{\n   Name=pad\n}\n",
       "test.sound: Instrument 1: <Voice>: an instrument needs one"},
      {"unnamed instrument", "Tempo=120\nBeats=4\n<Instrument>\n{\n   <Voice>\n   {\n   }\n}\n",
       "test.sound: Instrument 1: Name: is missing"},
      {"instrument twice", music + music.substr(18), "test.sound: Instrument 2: Name: pad is defined twice"},
      {"unknown instrument", music + "<Track>\n{\n   Instrument=harp\n   Notes={ A4:8 }\n}\n",
       "test.sound: Track 1: Instrument: no instrument is named harp"},
      {"bad step", music + "<Track>\n{\n   Instrument=pad\n   Notes={ A4:4 A4;4 }\n}\n",
       "test.sound: Track 1: Notes: \"A4;4\" is not a step such as A3:1, A3+C#4:2 or r:0.5"},
      {"pattern not dividing the piece", music + "<Track>\n{\n   Instrument=pad\n   Notes={ A4:1 C5:2 }\n}\n",
       "test.sound: Track 1: Notes: the steps last 3 beats, which do not divide the piece's 8"},
      {"no track", music, "test.sound: <Track>: a piece needs one"},
      {"missing include", "Tempo=120\nBeats=4\nInstruments={ strings.sound }\n",
       "test.sound: Instruments: can't read \"strings.sound\" beside the description"},
      {"include outside the folder", "Tempo=120\nBeats=4\nInstruments={ ../shared/bells.sound }\n",
       "test.sound: Instruments: can't read \"../shared/bells.sound\" beside the description"},
  };
  for (const Case& row : cases) {
    SoundDescription description;
    // A value no case sets, so that it survives only if a failed read writes nothing to the
    // caller's description, even when earlier keys were valid.
    description.Seed = 77;
    std::string error;
    EXPECT_FALSE(Read(row.Text, description, error)) << row.Label;
    // The full text is compared, so rewording a message in the reader means changing it here as
    // well.
    EXPECT_EQ(error, row.Error) << row.Label;
    EXPECT_EQ(description.Seed, 77u) << row.Label << ": the description is left as it was";
  }
}
