/*
 * Runs the sound tool from end to end on descriptions written to a temporary folder, then decodes
 * the Ogg Vorbis output and measures it. Most tests go through RunSoundBuild, as the command line
 * does, and check the exit code and error text; the peak limit test calls BuildSound directly
 * because it needs mastering targets of its own. A failed run must leave no output file behind.
 */
#include "tools/soundbuild/SoundBuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"
#include "tools/soundbuild/Loudness.h"
#include "tools/soundbuild/OggVorbisDecoder.h"

namespace fs = std::filesystem;

namespace {

// Release=0 makes the sound exactly as long as Length: 0.1 s at 44100 Hz is the 4410 frames
// expected after decoding.
const char* const Tone = "<Voice>\n{\n   Note=A4\n   Length=0.1\n   Release=0\n}\n";
// Noise, a moving filter and an echo bring in the parts most likely to differ between two runs if
// any state were left unseeded.
const char* const Breath =
    "Echo=0.05\n<Voice>\n{\n   Wave=noise\n   Length=0.2\n   Filter=bandpass\n   Cutoff=2000\n   CutoffEnd=6000\n}\n";

class SoundBuild : public testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (fs::path(Folder.Path()) / name).string(); }

  // The tool's exit code and what it wrote to its error stream.
  int Run(const std::string& description, const std::string& output, std::string& errors) const {
    std::ostringstream stream;
    int code = RunSoundBuild({Path(description), Path(output)}, stream);
    errors = stream.str();
    return code;
  }

  // A decoding failure is only recorded, not fatal: the test goes on with whatever the sound then
  // holds, so later checks may fail as well.
  DecodedSound Decode(const std::string& name) const {
    DecodedSound sound;
    std::string error;
    EXPECT_TRUE(DecodeOggVorbis(ReadWholeFile(Path(name)), sound, error)) << error;
    return sound;
  }

  TemporaryFolder Folder;
};

}  // namespace

TEST_F(SoundBuild, WritesAnOggVorbisFileOfTheSoundsLengthBelowThePeakLimit) {
  Folder.WriteFile("tone.sound", Tone);
  std::string errors;
  ASSERT_EQ(Run("tone.sound", "tone.ogg", errors), 0) << errors;
  EXPECT_EQ(errors, "");
  DecodedSound sound = Decode("tone.ogg");
  EXPECT_EQ(sound.Channels, 2);
  EXPECT_EQ(sound.Rate, 44100);
  EXPECT_EQ(sound.Samples.Frames(), 4410u);
  // Measured after decoding, because lossy coding moves the peaks. Mastering aims at -2 dB by
  // default, which leaves 1 dB of room under this limit.
  EXPECT_LT(GainToDecibels(PeakLevel(sound.Samples)), -1.0);
  EXPECT_NEAR(MomentaryLoudness(sound.Samples), -17, 0.5);
  EXPECT_FALSE(fs::exists(Path("tone.ogg.part"))) << "no temporary file is left";
}

TEST_F(SoundBuild, TheSameDescriptionGivesTheSameBytes) {
  Folder.WriteFile("breath.sound", Breath);
  std::string errors;
  ASSERT_EQ(Run("breath.sound", "first.ogg", errors), 0) << errors;
  ASSERT_EQ(Run("breath.sound", "second.ogg", errors), 0) << errors;
  std::string first = ReadWholeFile(Path("first.ogg"));
  // Two empty or header-only files would also be equal, so the size is checked first.
  EXPECT_GT(first.size(), 1000u);
  EXPECT_EQ(first, ReadWholeFile(Path("second.ogg")));
}

TEST_F(SoundBuild, MusicIsOneLoopLongAndQuieterThanTheEffectsAndDependsOnItsInstruments) {
  Folder.WriteFile("shared/pads.sound", "<Instrument>\n{\n   Name=pad\n   <Voice>\n   {\n      Wave=triangle\n      Release=0.4\n   }\n}\n");
  Folder.WriteFile("loop.sound",
                   "Tempo=120\nBeats=8\nInstruments={ shared/pads.sound }\n"
                   "<Track>\n{\n   Instrument=pad\n   Notes={ A3+E4:2 C4+G4:2 }\n}\n");
  std::ostringstream errors;
  ASSERT_EQ(RunSoundBuild({Path("loop.sound"), Path("loop.ogg"), Path("loop.ogg.d")}, errors), 0) << errors.str();
  // The dependency file is a make rule: the output, a colon, then the description and each file it
  // included, in that order. A build can then remake the sound when a shared instrument changes.
  EXPECT_EQ(Folder.ReadFile("loop.ogg.d"),
            Path("loop.ogg") + ": " + Path("loop.sound") + " " + Path("shared/pads.sound") + "\n");
  DecodedSound loop = Decode("loop.ogg");
  // A beat is 0.5 s, so 8 beats are 4 s or 176400 frames. The pattern lasts 4 beats and plays
  // twice, and the 0.4 s release of the last chord must not lengthen the file.
  EXPECT_EQ(loop.Samples.Frames(), 176400u) << "8 beats at 120 per minute";
  EXPECT_NEAR(MomentaryLoudness(loop.Samples), -23, 0.5);
  EXPECT_LT(GainToDecibels(PeakLevel(loop.Samples)), -1.0);
}

TEST_F(SoundBuild, LowersALevelThatWouldPassThePeakLimitAndRefusesAClippingFile) {
  Folder.WriteFile("tone.sound", Tone);
  std::string error;
  // A ceiling of -0.5 dB lets mastering end above the -1 dB limit for the encoded file. The build
  // must still succeed, by lowering the level before the file is written.
  MasteringTargets close;
  close.SampleLoudness = 0;
  close.PeakCeiling = -0.5;
  std::vector<std::string> included;
  ASSERT_TRUE(BuildSound(Path("tone.sound"), Path("close.ogg"), close, included, error)) << error;
  EXPECT_LT(GainToDecibels(PeakLevel(Decode("close.ogg").Samples)), -1.0) << "levelled above the limit, written below it";

  // These targets allow a peak 6 dB over full scale, about twice the largest sample value, and
  // here the build must refuse instead of lowering the level.
  MasteringTargets clipping;
  clipping.SampleLoudness = 10;
  clipping.PeakCeiling = 6;
  EXPECT_FALSE(BuildSound(Path("tone.sound"), Path("clipping.ogg"), clipping, included, error));
  // Finding the text at position 0 means the message starts with it; the measured peak that
  // follows is left open because it depends on the encoder.
  EXPECT_EQ(error.rfind(Path("tone.sound") + ": refused: the encoded file would peak at ", 0), 0u) << error;
  EXPECT_FALSE(fs::exists(Path("clipping.ogg")));
}

TEST_F(SoundBuild, AFaultGivesOneLineNamingTheFileAndKeyAndNoFile) {
  struct Case {
    std::string Label;
    std::string Text;
    std::string Problem;  // the error line after the description's path
  };
  const std::vector<Case> cases = {
      {"unknown key", std::string("Loud=1\n") + Tone, ": Loud: is not a key here\n"},
      {"bad value", "<Voice>\n{\n   Wave=sine\n   Note=A4\n   Length=0.1\n   Pan=left\n}\n",
       ": Voice 1: Pan: \"left\" is not a number\n"},
      {"binary junk", "\x01\xff=\x7f\n", ": \x01\xff: is not a key here\n"},
      {"empty file", "", ": <Voice>: a sound needs one\n"},
  };
  for (const Case& row : cases) {
    Folder.WriteFile("bad.sound", row.Text);
    std::string errors;
    EXPECT_EQ(Run("bad.sound", "bad.ogg", errors), 1) << row.Label;
    // The whole error stream is compared, so a second message or a missing line end fails too.
    EXPECT_EQ(errors, Path("bad.sound") + row.Problem) << row.Label;
    EXPECT_FALSE(fs::exists(Path("bad.ogg"))) << row.Label;
  }
}

TEST_F(SoundBuild, AMissingDescriptionOrWrongArgumentsFail) {
  std::string errors;
  // No description is written in this test, so the path names a file that isn't there.
  EXPECT_EQ(Run("none.sound", "none.ogg", errors), 1);
  EXPECT_EQ(errors, Path("none.sound") + ": can't read the file\n");
  std::ostringstream usage;
  EXPECT_EQ(RunSoundBuild({"only-one"}, usage), 1);
  EXPECT_EQ(usage.str(), "usage: glowstonetrek-sound <description> <output.ogg> [<depfile>]\n");
}
