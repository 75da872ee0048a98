/*
 * Runs a SoundHost on a back end that records the loads, plays and stops it is asked for, then
 * compares those records with what the calls should have caused. The fixture writes files to a
 * temporary data folder, mounts them in the shared FileSystemInstance and only then starts the
 * host. Time passes through the deltas given to Update, not by sleeping, so delays and the repeat
 * guard can be checked to the millisecond.
 */
#include "engine/sound/SoundHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Names = std::vector<std::string>;

constexpr int NoHandle = SoundHostImpl::NoHandle;

// Every sound file holds its own name, so the recording back end shows which file played.
const Names SoundFiles = {"click.ogg", "boom.ogg", "bonus_fly.ogg", "music_menu.ogg",
                          "music_level.mo3", "music_boss.MO3", "mo3",  "music_mo3.ogg"};

class SoundHostTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : SoundFiles) Data.WriteFile("sounds/" + name, name);
    // Mount takes no path, so both folder paths are set before it.
    DataFolderPath = Data.Path();
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    // Taken before the move, which leaves backEnd empty.
    Recording = backEnd.get();
    Sound.Init(std::move(backEnd));
  }

  // Loads and plays at once, as most callers do.
  int LoadAndPlay(const std::string& name) {
    Sound.LoadSound(name);
    return Sound.PlaySound(name);
  }

  // LoadMusic reports nothing here; a failed load shows as NoHandle from the lookup by name.
  int LoadedMusic(const std::string& name) {
    Sound.LoadMusic(name);
    return Sound.MusicHandle(name);
  }

  void RunFrames(const std::vector<float>& deltas) {
    for (float delta : deltas) Sound.Update(delta);
  }

  // The name must be one that FindFile finds, since its result is dereferenced. Empty bytes mean
  // the file's cached contents were let go.
  bool FileIsCached(const std::string& name) const { return !FileSystemInstance.FindFile(name)->Bytes.empty(); }

  TemporaryFolder Data;
  TemporaryFolder User;
  SoundHost Sound;
  // Borrowed: Sound owns the back end. Tests that call Reset or Init again take a new pointer and
  // leave this one alone.
  SoundHostImpl_Recording* Recording = nullptr;
};

}  // namespace

// The test sets no volume itself, so the three values must come from Init.
TEST_F(SoundHostTest, InitStartsTheBackEndAtFullVolume) {
  EXPECT_TRUE(Recording->Initialised);
  EXPECT_EQ(Recording->LastVolumes.Music, 100);
  EXPECT_EQ(Recording->LastVolumes.Sample, 100);
  EXPECT_EQ(Recording->LastVolumes.Stream, 100);
}

TEST_F(SoundHostTest, NothingLoadsOrPlaysBeforeInit) {
  SoundHost fresh;
  fresh.LoadSound("click.ogg");
  EXPECT_EQ(fresh.PlaySound("click.ogg"), NoHandle);
  // A delay of 0 plays at once, so this takes the immediate path without waiting for Update.
  fresh.PlaySoundDelayed("click.ogg", 0);
  fresh.LoadMusic("music_menu.ogg");
  EXPECT_EQ(fresh.MusicHandle("music_menu.ogg"), NoHandle);
  fresh.PlayMusicDelayed("music_menu.ogg", 0);
  fresh.SetMusicEnabled(true);
  fresh.PauseOutput();
  fresh.Update(16);
  EXPECT_EQ(fresh.CurrentMusic, NoHandle);
}

// The limit is inclusive and counts summed deltas, not frames: 66 + 8 = 74 still holds the sound
// back, while 66 + 9 and 25 + 25 + 25 both reach 75 and let it through.
TEST_F(SoundHostTest, ASoundPlaysAgainOnly75MsOfFrameTimeLater) {
  struct Case {
    const char* Label;
    std::vector<float> FramesBetween;
    bool PlaysAgain;
  } cases[] = {
      {"in the same frame", {}, false},
      {"74 ms later", {66, 8}, false},
      {"75 ms later", {66, 9}, true},
      {"75 ms in small frames", {25, 25, 25}, true},
      {"long after", {66, 66, 66}, true},
  };
  for (const Case& c : cases) {
    // A new host for each case, so no guard is carried over from the case before.
    SoundHost sound;
    sound.Init(std::make_unique<SoundHostImpl_Recording>());
    sound.LoadSound("click.ogg");
    sound.LoadSound("boom.ogg");
    sound.Update(1000);
    ASSERT_NE(sound.PlaySound("click.ogg"), NoHandle) << c.Label;
    EXPECT_NE(sound.PlaySound("boom.ogg"), NoHandle) << c.Label << ": another name is not held back";
    for (float delta : c.FramesBetween) sound.Update(delta);
    EXPECT_EQ(sound.PlaySound("click.ogg") != NoHandle, c.PlaysAgain) << c.Label;
  }
}

TEST_F(SoundHostTest, TheRepeatGuardStillLetsSoundsThroughAfterDaysOfRunning) {
  // This is 864,000,000 ms, where neighbouring floats lie 64 apart. A float clock would round each
  // added 16 ms frame away and stand still, and the guard would never end.
  constexpr float TenDaysMs = 10.0f * 24 * 60 * 60 * 1000;
  Sound.LoadSound("click.ogg");
  Sound.Update(TenDaysMs);
  ASSERT_NE(Sound.PlaySound("click.ogg"), NoHandle);
  // Five frames make 80 ms, just past the 75 ms guard.
  RunFrames({16, 16, 16, 16, 16});
  EXPECT_NE(Sound.PlaySound("click.ogg"), NoHandle) << "the clock kept counting the frames";
}

TEST_F(SoundHostTest, SoundsOffPlaysNothingAndRestartsNothingWhenOnAgain) {
  Sound.LoadSound("click.ogg");
  Sound.SoundOn = false;
  EXPECT_EQ(Sound.PlaySound("click.ogg"), NoHandle);
  Sound.PlaySoundDelayed("click.ogg", 10);
  // The 10 ms delay runs out in this frame while sounds are off, so that play is dropped, not
  // saved for later.
  RunFrames({16});
  Sound.SoundOn = true;
  RunFrames({16});
  EXPECT_TRUE(Recording->SamplePlays.empty());
  // Only 32 ms have passed since the blocked play, so a guard set by it would still hold here.
  EXPECT_NE(Sound.PlaySound("click.ogg"), NoHandle) << "the blocked play left no guard behind";
}

TEST_F(SoundHostTest, OnlyLoadedSoundsPlayAndEachFileLoadsOnce) {
  EXPECT_EQ(Sound.PlaySound("click.ogg"), NoHandle) << "playing never loads";
  Sound.LoadSound("click.ogg");
  Sound.LoadSound("click.ogg");
  Sound.LoadSound("missing.ogg");
  // Neither the second load of the same name nor the missing file adds a sample.
  EXPECT_EQ(Recording->Samples.size(), 1u);
  EXPECT_FALSE(FileIsCached("click.ogg")) << "the back end keeps its own copy";
  EXPECT_EQ(Sound.PlaySound("missing.ogg"), NoHandle);

  Recording->FailLoads = true;
  Sound.LoadSound("boom.ogg");
  EXPECT_EQ(Sound.PlaySound("boom.ogg"), NoHandle) << "a file the back end can't read stays silent";
  Recording->FailLoads = false;
  // Loads would succeed again now, so offering the file a second time would raise the count to 2.
  Sound.LoadSound("boom.ogg");
  EXPECT_EQ(Recording->Samples.size(), 1u) << "a file the back end refused is not read and offered again";
  EXPECT_EQ(Sound.PlaySound("boom.ogg"), NoHandle);
  Recording->FailPlays = true;
  EXPECT_EQ(Sound.PlaySound("click.ogg"), NoHandle);
  Recording->FailPlays = false;
  // No frame has run since the failed play, so any guard it had set would block this one.
  EXPECT_NE(Sound.PlaySound("click.ogg"), NoHandle) << "a failed play left no guard behind";
  EXPECT_EQ(Recording->PlayedSampleBytes(), Names{"click.ogg"});
}

// Each delay counts from its own request: click is due at 40 + 10 = 50 ms, and bonus_fly at 50 +
// 49 + 1 = 100 ms, although it was asked for first.
TEST_F(SoundHostTest, DelayedSoundsPlayWhenTheirDelayRunsOutWithoutLoading) {
  Sound.LoadSound("click.ogg");
  Sound.LoadSound("bonus_fly.ogg");
  Sound.PlaySoundDelayed("bonus_fly.ogg", 100);
  Sound.PlaySoundDelayed("click.ogg", 50);
  Sound.PlaySoundDelayed("boom.ogg", 1);  // not loaded: stays silent
  RunFrames({40});
  EXPECT_TRUE(Recording->SamplePlays.empty());
  RunFrames({10});
  EXPECT_EQ(Recording->PlayedSampleBytes(), Names{"click.ogg"}) << "50 ms reached";
  RunFrames({49});
  EXPECT_EQ(Recording->PlayedSampleBytes().size(), 1u);
  // The first 1 ms reaches 100; the two long frames after it would show a sound played twice.
  RunFrames({1, 66, 66});
  EXPECT_EQ(Recording->PlayedSampleBytes(), (Names{"click.ogg", "bonus_fly.ogg"}));

  // Unlike a delay that runs out, a delay of 0 loads the file first: boom.ogg was still not loaded
  // here.
  Sound.PlaySoundDelayed("boom.ogg", 0);
  EXPECT_EQ(Recording->PlayedSampleBytes().back(), "boom.ogg") << "no delay: loaded and played at once";
}

TEST_F(SoundHostTest, StopAllSoundsStopsTheChannelsStillPlaying) {
  int click = LoadAndPlay("click.ogg");
  int boom = LoadAndPlay("boom.ogg");
  Recording->FinishChannel(click);
  // The host drops the finished channel during this Update, so the stop below reaches only boom.
  RunFrames({16});
  Sound.StopAllSounds();
  EXPECT_EQ(Recording->StoppedChannels, std::vector<int>{boom}) << "a finished channel was forgotten";
  Sound.StopAllSounds();
  EXPECT_EQ(Recording->StoppedChannels.size(), 1u);

  LoadAndPlay("bonus_fly.ogg");
  Sound.UnloadAllSounds();
  EXPECT_EQ(Recording->StoppedChannels.size(), 2u);
  for (const auto& sample : Recording->Samples) EXPECT_TRUE(sample.Freed) << sample.Bytes;
  // Click last played 16 ms ago. Passing the 75 ms guard first makes sure the silence below comes
  // from the unloading.
  RunFrames({100});
  EXPECT_EQ(Sound.PlaySound("click.ogg"), NoHandle);
  EXPECT_NE(LoadAndPlay("click.ogg"), NoHandle) << "an unloaded sound loads again";
}

// The extension counts in either case, but only as an extension: "mo3" without a dot and
// "music_mo3.ogg" are both streams.
TEST_F(SoundHostTest, MusicIsAModuleOrAStreamByItsExtension) {
  struct Case {
    const char* Name;
    bool IsModule;
  } cases[] = {
      {"music_level.mo3", true},
      {"music_boss.MO3", true},
      {"music_menu.ogg", false},
      {"music_mo3.ogg", false},
      {"mo3", false},
  };
  for (const Case& c : cases) {
    int handle = LoadedMusic(c.Name);
    ASSERT_NE(handle, NoHandle) << c.Name;
    const auto& loaded = Recording->Musics.back();
    EXPECT_EQ(loaded.Bytes, c.Name);
    EXPECT_EQ(loaded.IsModule, c.IsModule) << c.Name;
    EXPECT_FALSE(FileIsCached(c.Name)) << c.Name << ": the back end keeps its own copy, also of a stream";
  }
  // Loading a music again, or one whose file is missing, must leave this count as it is.
  std::size_t loads = Recording->Musics.size();
  Sound.LoadMusic("music_menu.ogg");
  Sound.LoadMusic("missing.ogg");
  EXPECT_EQ(Recording->Musics.size(), loads);
  EXPECT_EQ(Sound.MusicHandle("missing.ogg"), NoHandle);
}

// The second argument of PlayMusic forces a restart; without it, a music that is already current
// is left alone.
TEST_F(SoundHostTest, MusicRestartsOnlyWhenForcedOrDifferent) {
  int menu = LoadedMusic("music_menu.ogg");
  int level = LoadedMusic("music_level.mo3");
  Sound.PlayMusic(menu, false, 1);
  Sound.PlayMusic(menu, false, 1);
  EXPECT_EQ(Recording->MusicStartBytes(), Names{"music_menu.ogg"}) << "already playing: left alone";
  Sound.PlayMusic(menu, true, 1);
  EXPECT_EQ(Recording->MusicStartBytes().size(), 2u) << "forced: from the beginning";
  Sound.PlayMusic(level, false, 1);
  EXPECT_EQ(Recording->PlayingMusicBytes(), "music_level.mo3");
  EXPECT_EQ(Sound.CurrentMusic, level);

  // A scene stops the music itself; the same music then starts again.
  Sound.Impl->StopMusic(Sound.CurrentMusic);
  // The stop above went past the host, so CurrentMusic is cleared by hand too.
  Sound.CurrentMusic = NoHandle;
  Sound.PlayMusic(level, false, 1);
  // Menu twice, then level twice.
  EXPECT_EQ(Recording->MusicStartBytes().size(), 4u);

  Recording->FailPlays = true;
  Sound.PlayMusic(menu, false, 1);
  EXPECT_EQ(Sound.CurrentMusic, NoHandle) << "a failed start leaves no music current";
  // RequestedMusic keeps what was asked for even when the start fails; CurrentMusic names only
  // what did start.
  EXPECT_EQ(Sound.RequestedMusic, menu);
}

TEST_F(SoundHostTest, MusicSwitchedOffAndOnRestartsTheRequestedMusic) {
  int menu = LoadedMusic("music_menu.ogg");
  int level = LoadedMusic("music_level.mo3");
  Sound.PlayMusic(menu, false, 1);
  Sound.SetMusicEnabled(false);
  EXPECT_EQ(Recording->PlayingMusic, NoHandle);
  // With music off this changes RequestedMusic alone, which is what switching on starts.
  Sound.PlayMusic(level, false, 1);
  EXPECT_EQ(Recording->PlayingMusic, NoHandle) << "music off: only remembered";
  EXPECT_EQ(Sound.RequestedMusic, level);
  Sound.SetMusicEnabled(true);
  EXPECT_EQ(Recording->MusicStartBytes(), (Names{"music_menu.ogg", "music_level.mo3"}));
  EXPECT_EQ(Sound.CurrentMusic, level);
  // Music is already on, and the call still restarts it: menu, level and level again make three
  // starts.
  Sound.SetMusicEnabled(true);
  EXPECT_EQ(Recording->MusicStartBytes().size(), 3u) << "switching on starts from the beginning";
}

// Delayed music needs no earlier load, unlike delayed sounds. After 66 + 66 = 132 ms the replaced
// menu would already have started at 100; the last 18 ms reach the level's 150.
TEST_F(SoundHostTest, DelayedMusicStartsOnceAndALaterRequestReplacesIt) {
  Sound.PlayMusicDelayed("music_menu.ogg", 100);
  Sound.PlayMusicDelayed("music_level.mo3", 150);
  RunFrames({66, 66});
  EXPECT_TRUE(Recording->MusicStarts.empty());
  RunFrames({18});
  EXPECT_EQ(Recording->MusicStartBytes(), Names{"music_level.mo3"});
  RunFrames({66, 66, 66});
  EXPECT_EQ(Recording->MusicStarts.size(), 1u);

  Sound.PlayMusicDelayed("music_menu.ogg", 0);
  EXPECT_EQ(Recording->PlayingMusicBytes(), "music_menu.ogg") << "no delay: at once";
  Sound.PlayMusicDelayed("missing.ogg", 10);
  RunFrames({16});
  EXPECT_EQ(Recording->PlayingMusicBytes(), "music_menu.ogg") << "a missing file changes nothing";
}

TEST_F(SoundHostTest, AStartedMusicCancelsTheDelayedOne) {
  Sound.PlayMusicDelayed("music_menu.ogg", 100);
  Sound.PlayMusic(LoadedMusic("music_level.mo3"), false, 1);
  // 132 ms pass, so a menu request still waiting would have started at 100.
  RunFrames({66, 66});
  EXPECT_EQ(Recording->MusicStartBytes(), Names{"music_level.mo3"});

  Sound.SetMusicEnabled(false);
  Sound.PlayMusicDelayed("music_menu.ogg", 10);
  RunFrames({16});
  EXPECT_EQ(Recording->PlayingMusic, NoHandle) << "music off: the delayed one is only remembered";
  Sound.SetMusicEnabled(true);
  EXPECT_EQ(Recording->PlayingMusicBytes(), "music_menu.ogg");
}

TEST_F(SoundHostTest, UnloadingAllMusicStopsAndFreesIt) {
  Sound.PlayMusic(LoadedMusic("music_menu.ogg"), false, 1);
  // Loaded but not playing, so the check below covers idle music as well.
  LoadedMusic("music_level.mo3");
  Sound.UnloadAllMusic();
  EXPECT_EQ(Recording->PlayingMusic, NoHandle);
  EXPECT_EQ(Sound.CurrentMusic, NoHandle);
  for (const auto& music : Recording->Musics) EXPECT_TRUE(music.Freed) << music.Bytes;
  EXPECT_EQ(Sound.MusicHandle("music_menu.ogg"), NoHandle);
}

TEST_F(SoundHostTest, ResetDropsEverything) {
  LoadAndPlay("click.ogg");
  Sound.PlayMusic(LoadedMusic("music_menu.ogg"), false, 1);
  Sound.PlaySoundDelayed("click.ogg", 100);
  Sound.PlayMusicDelayed("music_level.mo3", 100);
  // Both switches are turned off so that finding them on after Reset proves something.
  Sound.SoundOn = false;
  Sound.SetMusicEnabled(false);
  Sound.Reset();
  EXPECT_FALSE(Sound.Impl);
  EXPECT_TRUE(Sound.SoundOn);
  EXPECT_TRUE(Sound.MusicOn);
  EXPECT_EQ(Sound.RequestedMusic, NoHandle);
  EXPECT_EQ(Sound.CurrentMusic, NoHandle);

  auto backEnd = std::make_unique<SoundHostImpl_Recording>();
  SoundHostImpl_Recording* fresh = backEnd.get();
  Sound.Init(std::move(backEnd));
  // 132 ms outlast both 100 ms delays, so any request kept across Reset would show on the new back
  // end.
  RunFrames({66, 66});
  EXPECT_TRUE(fresh->SamplePlays.empty() && fresh->MusicStarts.empty()) << "nothing delayed was kept";
  EXPECT_EQ(Sound.MusicHandle("music_menu.ogg"), NoHandle);
}

TEST_F(SoundHostTest, ASecondInitStartsAfreshOnTheNewBackEnd) {
  LoadAndPlay("click.ogg");
  Sound.PlayMusic(LoadedMusic("music_menu.ogg"), false, 1);
  // Moves the old host's clock on to 198 ms before it is replaced.
  RunFrames({66, 66, 66});
  auto backEnd = std::make_unique<SoundHostImpl_Recording>();
  SoundHostImpl_Recording* fresh = backEnd.get();
  Sound.Init(std::move(backEnd));
  EXPECT_NE(LoadAndPlay("click.ogg"), NoHandle) << "loaded anew and not held back by the old clock";
  EXPECT_EQ(fresh->PlayedSampleBytes(), Names{"click.ogg"});
  EXPECT_EQ(Sound.CurrentMusic, NoHandle);
}
