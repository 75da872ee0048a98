/*
 * Checks which samples and music tracks are played for a cue number or by the random pickers. The
 * calls go through the global SoundHostInstance to a recording back end, and the results are
 * compared as file contents. The data files must be written and mounted before the sound host
 * starts and the cues are played. The pickers depend on both GameRandom and their own last pick.
 */
#include "game/state/SoundCues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "tests/support/MountedFolders.h"

namespace {

// Every cue's file holds its own name, so what the back end plays tells which cue it was.
class SoundCuesTest : public testing::Test {
 protected:
  void SetUp() override {
    for (std::string_view name : SoundCues) {
      if (!name.empty()) Folders.Data.WriteFile(std::string(name), std::string(name));
    }
    Folders.Mount();
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    // The raw pointer has to be taken before the move, which hands ownership to the sound host and
    // leaves backEnd null.
    Recording = backEnd.get();
    SoundHostInstance.Init(std::move(backEnd));
  }

  // Plays through a picker n times, with time for the repeat guard to pass between the plays.
  std::vector<std::string> PlayedBy(void (*play)(), int times) {
    for (int i = 0; i < times; ++i) {
      play();
      SoundHostInstance.Update(100);
    }
    return Recording->PlayedSampleBytes();
  }

  MountedFolders Folders;
  SoundHostImpl_Recording* Recording = nullptr;
};

TEST_F(SoundCuesTest, PlaysTheSampleOfACueInsideTheTableOnly) {
  struct Case {
    int cue;
    std::vector<std::string> played;
  };
  // Cue 53 still plays and 54 does not, which marks the upper end of the table; -1 lies below the
  // lower end. Cue 17 is within the range and yet plays nothing.
  const Case cases[] = {
      {5, {"click.ogg"}},
      {53, {"scene_out_of_moves.ogg"}},
      {18, {"obstacle_hit.ogg"}},
      {17, {}},
      {54, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    SoundHostInstance.UnloadAllSounds();
    Recording->SamplePlays.clear();
    PlaySoundCue(c.cue);
    EXPECT_EQ(Recording->PlayedSampleBytes(), c.played) << "cue " << c.cue;
  }
}

TEST_F(SoundCuesTest, MusicCueStartsOnceAndKeepsPlayingWhenAskedAgain) {
  PlayMusicCue(0);
  PlayMusicCue(0);
  // Neither the repeated cue nor a number past the table adds a start. Cue 4 then makes the second
  // one, and -1 leaves the count at two.
  PlayMusicCue(54);
  EXPECT_EQ(Recording->MusicStartBytes(), (std::vector<std::string>{"music_menu.ogg"}));
  PlayMusicCue(4);
  EXPECT_EQ(Recording->PlayingMusicBytes(), "music_level_complete.ogg");
  PlayMusicCue(-1);
  EXPECT_EQ(Recording->MusicStartBytes().size(), 2u);
}

TEST_F(SoundCuesTest, PickersFollowTheGeneratorAndNeverRepeatTheirLastPick) {
  // The unseeded generator draws 16838, 5758, 10113, ...
  struct Case {
    void (*play)();
    std::vector<std::string> first;
  };
  // Divided by 5, the three draws each leave 3, which is the place of wow_message4 counted from 0.
  // Since a sample may not follow itself, wow_message5 comes in between. With only two variants,
  // the same rule forces them to alternate.
  const Case cases[] = {
      {PlayWowSound, {"wow_message4.ogg", "wow_message5.ogg", "wow_message4.ogg"}},
      {PlayTileSelectSound, {"tile_select2.ogg", "tile_select1.ogg", "tile_select2.ogg"}},
      {PlayTilesMatchSound, {"tiles_match2.ogg", "tiles_match1.ogg", "tiles_match2.ogg"}},
  };
  for (const Case& c : cases) {
    // Seeding alone would not make a case repeatable, because the last pick remembered by a picker
    // also decides the next one.
    GameRandom.Seed(1);
    WowSoundPicker.Reset();
    TileSelectSoundPicker.Reset();
    TilesMatchSoundPicker.Reset();
    Recording->SamplePlays.clear();
    EXPECT_EQ(PlayedBy(c.play, 3), c.first) << c.first.front();
  }
}

TEST_F(SoundCuesTest, PickersChooseOnlyTheirGroupAndNeverTheSameTwiceInARow) {
  struct Case {
    void (*play)();
    std::vector<std::string> group;
  };
  const Case cases[] = {
      {PlayWowSound,
       {"wow_message1.ogg", "wow_message2.ogg", "wow_message3.ogg", "wow_message4.ogg", "wow_message5.ogg"}},
      {PlayTileSelectSound, {"tile_select1.ogg", "tile_select2.ogg"}},
      {PlayTilesMatchSound, {"tiles_match1.ogg", "tiles_match2.ogg"}},
  };
  // No seed is set, so nothing here depends on an exact sequence. The 200 plays are there to give
  // each of up to five variants ample chance to turn up.
  for (const Case& c : cases) {
    Recording->SamplePlays.clear();
    std::vector<std::string> played = PlayedBy(c.play, 200);
    ASSERT_EQ(played.size(), 200u);
    for (std::size_t i = 0; i < played.size(); ++i) {
      EXPECT_NE(std::find(c.group.begin(), c.group.end(), played[i]), c.group.end()) << played[i];
      if (i > 0) {
        EXPECT_NE(played[i], played[i - 1]) << "play " << i;
      }
    }
    for (const std::string& variant : c.group) {
      EXPECT_NE(std::find(played.begin(), played.end(), variant), played.end()) << variant << " never picked";
    }
  }
}

}  // namespace
