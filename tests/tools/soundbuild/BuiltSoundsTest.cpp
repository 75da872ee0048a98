/*
 * Decodes the built sound files and checks their length, sample rate, loudness and edges against
 * fixed limits, with separate limits for effects and for music. The two name lists drive
 * everything: the decoding tests, the load through the real sound back end, the comparison with
 * the preload list and the search for stray files. A sound added to or removed from the game
 * therefore has to be changed in these lists as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/files/DescDocument.h"
#include "engine/sound/sdl_mixer/SoundHostImpl_SDLMixer.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/WholeFile.h"
#include "tools/soundbuild/Loudness.h"
#include "tools/soundbuild/OggVorbisDecoder.h"

namespace fs = std::filesystem;

namespace {

// Every sound the game names: the sound cues (music first) and the obstacles' sounds.
const std::vector<std::string> MusicFiles = {
    "music_menu.ogg", "music_comics.ogg", "music_gameplay1.ogg", "music_gameplay2.ogg", "music_level_complete.ogg",
};
// Each name may stand here only once, because the preload test compares this list's size with the
// number of listed sounds. The order does not matter.
const std::vector<std::string> SampleFiles = {
    "click.ogg", "tile_select1.ogg", "tile_select2.ogg", "tile_select3.ogg",
    "apply_bonus1.ogg", "apply_bonus2.ogg", "apply_bonus3.ogg", "apply_bonus4.ogg",
    "apply_bonus5.ogg", "apply_bonus6.ogg", "apply_bonus7.ogg", "apply_bonus8.ogg",
    "obstacle_hit.ogg", "show_tutorial.ogg", "wow_message1.ogg", "wow_message2.ogg",
    "wow_message3.ogg", "wow_message4.ogg", "wow_message5.ogg", "bonus_full.ogg",
    "bonus_fly.ogg", "bonus_field.ogg", "star_achieved_field.ogg", "star_achieved_int1.ogg",
    "star_achieved_int2.ogg", "star_achieved_int3.ogg", "ingame_buy.ogg", "get_achievement1.ogg",
    "get_achievement2.ogg", "get_achievement3.ogg", "get_achievement4.ogg", "fireworks1.ogg",
    "fireworks2.ogg", "fireworks3.ogg", "fireworks4.ogg", "tiles_match1.ogg",
    "tiles_match2.ogg", "tiles_match3.ogg", "tiles_add.ogg", "shuffle_field.ogg",
    "level_start.ogg", "level_failed.ogg", "level_goal.ogg", "scene_level_failed.ogg",
    "scene_outscore.ogg", "scene_outscore_shine.ogg", "scene_achievements.ogg", "scene_out_of_moves.ogg",
    "obstacle_break.ogg", "lock_break.ogg", "obstacle_move.ogg",
};

constexpr double ShortestSample = 0.05;  // seconds
constexpr double LongestSample = 4;
constexpr double ShortestMusic = 30;
// In decibels, where 0 is full scale: -1 is an amplitude of about 0.89.
constexpr double PeakLimit = -1;  // dBFS
// The first and last decoded level: the sources fade to 0, and the codec's rounding at a
// transient adds a little.
constexpr double SoftEdge = 0.03;

fs::path BuiltFile(const std::string& name) { return fs::path(GLOWSTONETREK_RUN_DATA_DIR) / name; }

// Uses EXPECT because gtest's ASSERT needs a function that returns void. After a failed decode the
// caller still gets a sound, possibly one with no frames.
DecodedSound Decode(const std::string& name) {
  DecodedSound sound;
  std::string error;
  EXPECT_TRUE(DecodeOggVorbis(ReadWholeFile(BuiltFile(name)), sound, error)) << name << ": " << error;
  return sound;
}

// Divides by the shared SampleRate and not by the sound's own Rate, so the length is true only for
// a file at that rate. The tests check Rate separately.
double Seconds(const DecodedSound& sound) { return static_cast<double>(sound.Samples.Frames()) / SampleRate; }

// The largest step between neighbouring frames inside the file, and the step from its last frame
// back to its first.
void Steps(const StereoBuffer& sound, double& inside, double& seam) {
  // Works on the left channel and needs at least one frame. For levels 0, 0.2, 0.1 the largest
  // inside step is 0.2 and the seam is 0.1.
  inside = 0;
  for (std::size_t i = 1; i < sound.Frames(); ++i) inside = std::max(inside, std::abs(sound.Left[i] - sound.Left[i - 1]));
  seam = std::abs(sound.Left.front() - sound.Left.back());
}

}  // namespace

TEST(BuiltSounds, EverySampleIsShortSoftEdgedAndBelowThePeakLimit) {
  for (const std::string& name : SampleFiles) {
    DecodedSound sound = Decode(name);
    EXPECT_EQ(sound.Rate, 44100) << name;
    EXPECT_GE(Seconds(sound), ShortestSample) << name;
    EXPECT_LE(Seconds(sound), LongestSample) << name;
    EXPECT_LT(GainToDecibels(PeakLevel(sound.Samples)), PeakLimit) << name;
    EXPECT_GT(MomentaryLoudness(sound.Samples), -24) << name << " is much quieter than the others";
    // front() and back() are undefined on an empty buffer, so a sound without frames stops here;
    // the length check above has already failed it.
    if (sound.Samples.Frames() == 0) continue;
    EXPECT_LT(std::abs(sound.Samples.Left.front()), SoftEdge) << name << " starts with a click";
    EXPECT_LT(std::abs(sound.Samples.Left.back()), SoftEdge) << name << " ends with a click";
  }
}

// One case a piece: each decodes minutes of sound.
class BuiltMusic : public testing::TestWithParam<std::string> {};

TEST_P(BuiltMusic, LoopsSeamlesslyForHalfAMinuteUnderTheEffects) {
  DecodedSound music = Decode(GetParam());
  EXPECT_EQ(music.Rate, 44100);
  EXPECT_GE(Seconds(music), ShortestMusic);
  EXPECT_LT(GainToDecibels(PeakLevel(music.Samples)), PeakLimit);
  // Loudness has a ceiling here, while the samples have a floor of -24, which keeps music from
  // drowning the effects.
  EXPECT_LT(MomentaryLoudness(music.Samples), -20) << "as loud as the effects";
  double inside = 0, seam = 0;
  Steps(music.Samples, inside, seam);
  // The jump from the end back to the start may be as large as the largest step within the piece,
  // but no larger, so the loop point does not stand out.
  EXPECT_LE(seam, inside) << "clicks where it loops";
}

INSTANTIATE_TEST_SUITE_P(EveryPiece, BuiltMusic, testing::ValuesIn(MusicFiles),
                         [](const testing::TestParamInfo<std::string>& piece) {
                           // gtest allows only letters, digits and underscores in a case name, so
                           // the extension and its dot are dropped: music_menu.ogg becomes
                           // music_menu.
                           return fs::path(piece.param).stem().string();
                         });

TEST(BuiltSounds, TheSoundBackEndLoadsEveryFile) {
  // Must come before Init(), as SDL reads this variable when it opens audio. The dummy driver lets
  // the test run on a machine without a sound device. Declared first, it is also destroyed after
  // the back end.
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy", false);
  SoundHostImpl_SDLMixer backEnd;
  backEnd.Init();
  for (const std::vector<std::string>* names : {&SampleFiles, &MusicFiles}) {
    for (const std::string& name : *names) {
      std::string bytes = ReadWholeFile(BuiltFile(name));
      const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
      // Comparing the list's address tells music from samples, since the two go through different
      // loaders.
      int handle = names == &MusicFiles ? backEnd.LoadMusic(data, bytes.size(), false) : backEnd.LoadSample(data, bytes.size());
      EXPECT_GT(handle, 0) << name;
    }
  }
}

TEST(BuiltSounds, ThePreloadListNamesEverySampleAndNoMusic) {
  // Taken from the source folder, where the list is plain text; the built copy is scrambled.
  DescDocument preload(ReadWholeFile(fs::path(GLOWSTONETREK_SOURCE_DATA_DIR) / "sounds.preload"));
  std::vector<std::string> listed;
  ASSERT_TRUE(preload.GetStringList("PreloadedSounds", listed));
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), std::set<std::string>(SampleFiles.begin(), SampleFiles.end()));
  // Sets hide repeats, so the sizes are compared too: a sound listed twice passes the line above
  // and fails here.
  EXPECT_EQ(listed.size(), SampleFiles.size()) << "each once";
}

TEST(BuiltSounds, TheDataFolderHoldsNoOtherSoundAndNothingOfTheSoundBuild) {
  std::set<std::string> named(SampleFiles.begin(), SampleFiles.end());
  named.insert(MusicFiles.begin(), MusicFiles.end());
  // extension() gives only the last part, so a name such as click.ogg.part is caught by .part.
  const std::set<std::string> leftovers = {".sound", ".d", ".part"};
  // Walks subfolders too, so a stray file is found at any depth.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GLOWSTONETREK_RUN_DATA_DIR)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".ogg") {
      EXPECT_TRUE(named.contains(name)) << name << " is named by nothing";
    }
    EXPECT_FALSE(leftovers.contains(entry.path().extension().string())) << name;
  }
}
