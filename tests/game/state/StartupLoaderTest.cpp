/*
 * Runs the start-up through LoadNextStartupStep and checks what the steps load, which flags stand
 * between them and where loading stops when something it needs is absent or damaged. Progress is
 * kept in globals: StartupStep is the step to run next and ends at 16, and StartupFailure holds
 * the reason for a stop. The fixture provides the required files, the renderer, the sound back end
 * and the hooks. List files and settings must be written before the step that reads them runs.
 */
#include "game/state/StartupLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/DescDocument.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/particles/ParticleManager.h"
#include "engine/graphics/Texture.h"
#include "game/GameServices.h"
#include "tests/game/state/StartupFixture.h"
#include "tests/game/state/SteppingClock.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

using Lines = std::vector<std::string>;

class StartupLoader : public StartupFixture {
 public:
  // Counts the starts in the renderer's record of calls, so a second start would show as 2.
  long RendererStarts() const { return std::count(Renderer->Calls.begin(), Renderer->Calls.end(), "Init"); }
};

TEST_F(StartupLoader, StepZeroWaitsForTheWindowsWidthAndStartsTheRendererOnlyOnce) {
  // With a width of 1, three calls in a row leave the loader at step 0. The first call after the
  // width has grown completes the step, and the renderer has still been started just once over the
  // four calls.
  Renderer->Width = 1;
  RunSteps(3);
  EXPECT_EQ(StartupStep, 0);
  EXPECT_TRUE(LevelPacks.Packs.empty()) << "nothing is loaded before the window has a width";
  Renderer->Width = 1024;
  LoadNextStartupStep();
  EXPECT_EQ(StartupStep, 1);
  EXPECT_EQ(RendererStarts(), 1);
  EXPECT_EQ(Graphics.ScreenWidth, 1024);
  ASSERT_EQ(LevelPacks.Packs.size(), 1u);
  EXPECT_EQ(LevelPacks.Packs[0].Name, "stage01");
}

TEST_F(StartupLoader, TheSplashFlagStandsOnlyBetweenStepsOneAndTwoAndTheMusicFlagBetweenFourAndFive) {
  Lines seen;
  // With no sounds to preload, each call finishes one step. The number is noted after the call, so
  // "2 splash" means that step 1 is done and step 2 has yet to run.
  for (int call = 0; call < StartupStepCount; ++call) {
    LoadNextStartupStep();
    seen.push_back(std::to_string(StartupStep) + (StartupSplashReady ? " splash" : "") +
                   (StartupMusicReady ? " music" : ""));
  }
  EXPECT_EQ(seen, (Lines{"1", "2 splash", "3", "4", "5 music", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                         "15", "16"}));
}

TEST_F(StartupLoader, EveryStepCountsWithoutItsListFilesAndThePartsAboveAreAskedInOrder) {
  // Two calls more than there are steps: they must neither move the count past 16 nor ask the
  // hooks for anything again.
  RunSteps(StartupStepCount + 2);
  EXPECT_EQ(StartupStep, 16);
  EXPECT_EQ(StartupFailure, "");
  EXPECT_EQ(Hooks.Calls, (Lines{"5 players", "6 social services", "7 statistics", "7 login service",
                                "8 achievements ar.desc", "9 store", "11 scene layouts", "14 autotests autotests.desc",
                                "15 comics comics.desc", "15 offers offers.desc"}));
  // No effects.desc names a particle file here, so no particle manager is made.
  EXPECT_EQ(FXHostInstance->Particles, nullptr);
}

TEST_F(StartupLoader, StepsLoadWhatTheirListFilesName) {
  // Some of these files lead to others: sprites.preload names game.sprites, whose sprite uses
  // tilelocked.png, and effects.desc names particles.ptc. Each must be present under the name its
  // list gives.
  WriteData("sounds.preload", "PreloadedSounds = { click.ogg }");
  Folders.Data.WriteFile("click.ogg", "click bytes");
  WriteData("textures.preload", "PreloadedTextures = { tilelocked.png }");
  std::vector<std::uint8_t> png = EncodePng(4, 4, 4, SolidPixels(4, 4, {9, 9, 9, 255}));
  Folders.Data.WriteFile("tilelocked.png", std::string(png.begin(), png.end()));
  WriteData("sprites.preload", "PreloadedSprites = { game.sprites }");
  WriteData("game.sprites", "<Sprite>\n{\n   Name = knota_idle\n   Texture = tilelocked.png\n}\n");
  WriteData("effects.desc", "ChipBlinkOffset = { 39, 39 }\nPtcFile = particles.ptc\n");
  // Kept as it is written: the effects file is not scrambled.
  Folders.Data.WriteFile("particles.ptc", "<Emitter>\n{\n Name = spark\n Loop = 1\n}\n");
  RunSteps(StartupStepCount);
  ASSERT_NE(Sound, nullptr);
  ASSERT_EQ(Sound->Samples.size(), 1u);
  EXPECT_EQ(Sound->Samples[0].Bytes, "click bytes");
  Texture* preloaded = TextureManagerInstance.FindTextureExact("tilelocked.png");
  ASSERT_NE(preloaded, nullptr);
  // Finding the texture shows only that it is known by name; a bound id shows that it has been
  // uploaded to the renderer as well.
  EXPECT_NE(preloaded->BoundRendererId(), Texture::NotUploaded);
  EXPECT_NE(SpriteRegistryInstance.FindSprite("knota_idle"), nullptr);
  ASSERT_EQ(ChipBlinkOffsets.size(), 1u);
  // The file says 39 and the loaded offset is 0, so the number is converted on loading and not
  // kept as written.
  EXPECT_EQ(ChipBlinkOffsets[0].x, 0);
  ASSERT_NE(FXHostInstance->Particles, nullptr);
  EXPECT_NE(FXHostInstance->Particles->FindEmitter("spark"), nullptr);
}

TEST_F(StartupLoader, StepFourSpreadsItsSoundsOverCallsOfAboutTwentyMilliseconds) {
  WriteData("sounds.preload", "PreloadedSounds = { a.ogg, b.ogg, c.ogg, d.ogg, e.ogg }");
  for (const char* name : {"a.ogg", "b.ogg", "c.ogg", "d.ogg", "e.ogg"}) Folders.Data.WriteFile(name, name);
  // Every read of the clock finds it 10 ms on.
  SteppingClock clock(10000);
  GameFrameClock = FrameClock(&clock);
  // Four calls finish steps 0 to 3, and the fifth begins step 4. At 10 ms for each read of the
  // clock, two sounds fit into a call, so the five are loaded as 2, 2 and 1. Only the call that
  // loads the last one moves on to step 5 and raises the music flag.
  RunSteps(5);
  EXPECT_EQ(StartupStep, 4);
  ASSERT_NE(Sound, nullptr);
  EXPECT_EQ(Sound->Samples.size(), 2u);
  EXPECT_FALSE(StartupMusicReady);
  LoadNextStartupStep();
  EXPECT_EQ(StartupStep, 4);
  EXPECT_EQ(Sound->Samples.size(), 4u);
  LoadNextStartupStep();
  EXPECT_EQ(StartupStep, 5);
  EXPECT_EQ(Sound->Samples.size(), 5u);
  EXPECT_TRUE(StartupMusicReady);
}

TEST_F(StartupLoader, AFirstStartWritesTheSettingsFileWithTheDefaults) {
  // The test writes no settings itself, so the file found afterwards must come from steps 0 to 2.
  RunSteps(3);
  std::string text = Folders.ReadText("settings.txt", true);
  std::string firstLaunch;
  EXPECT_TRUE(DescDocument(text).GetString("FirstLaunch", firstLaunch)) << text;
  EXPECT_EQ(firstLaunch, "1");
}

TEST_F(StartupLoader, SoundStartsWithTheSavedSwitches) {
  Folders.User.WriteFile("settings.txt", Scrambled("Sound=0\nMusic=0\nMoney={ 0, 0, 5, 1 }\n"));
  // Four calls end with step 3, which makes the sound back end. The settings must have been read
  // by then for the saved switches to take effect.
  RunSteps(4);
  ASSERT_NE(Sound, nullptr);
  EXPECT_TRUE(Sound->Initialised);
  EXPECT_FALSE(SoundHostInstance.SoundOn);
  EXPECT_FALSE(SoundHostInstance.MusicOn);
}

TEST_F(StartupLoader, WithAutoTestsOnStepFourteenSwitchesToThemAndStepFifteenStillRuns) {
  BaseScene title;
  BaseScene autoTests;
  // Another scene is switched to first, so finding autoTests pending later shows that step 14 made
  // the change.
  title.SwitchTo();
  Hooks.EnableAutoTests = true;
  Hooks.AutoTestScene = &autoTests;
  // Fifteen calls run steps 0 to 14, leaving step 15 for the separate call below.
  RunSteps(15);
  EXPECT_EQ(PendingScene, &autoTests);
  EXPECT_EQ(StartupStep, 15);
  LoadNextStartupStep();
  EXPECT_EQ(StartupStep, 16);
  ASSERT_GE(Hooks.Calls.size(), 2u);
  // The list also holds the calls of earlier steps, so only the last two are compared. The size
  // check before it keeps end() - 2 inside the list.
  EXPECT_EQ(Lines(Hooks.Calls.end() - 2, Hooks.Calls.end()), (Lines{"15 comics comics.desc", "15 offers offers.desc"}));
}

TEST_F(StartupLoader, StopsWithOneLineNamingTheFileWhenItCannotGoOn) {
  struct Case {
    const char* Label;
    std::function<void(StartupLoader&)> Spoil;
    int StoppedAt;
    const char* Failure;
  };
  // StoppedAt is the step that failed, since a failed step stays the current one. An absent file,
  // one without any pack and one whose pack has no levels each have their own message. In the last
  // case the first font is present, and one missing font is still enough to stop.
  const Case cases[] = {
      {"no data folder", [](StartupLoader&) { DataFolderPath = "/nonexistent/glowstonetrek/data"; }, 0,
       "/nonexistent/glowstonetrek/data: no such folder; start the game from the folder that holds its data folder"},
      {"the renderer does not start", [](StartupLoader& t) { t.Renderer->FailInit = true; }, 0,
       "OpenGL: the renderer could not start on the window"},
      {"no level packs",
       [](StartupLoader& t) { std::filesystem::remove(t.Folders.Data.Path() + "/levelpacks.desc"); }, 0,
       "levelpacks.desc: missing from the data folder"},
      {"damaged level packs", [](StartupLoader& t) { t.Folders.Data.WriteFile("levelpacks.desc", "\x01\x02garbage"); },
       0, "levelpacks.desc: holds no level pack (damaged?)"},
      {"level packs without levels",
       [](StartupLoader& t) { t.WriteData("levelpacks.desc", "<LevelPack>\n{\n   Name=stage01\n}\n"); }, 0,
       "levelpacks.desc: lists no level (damaged?)"},
      {"no font list", [](StartupLoader& t) { std::filesystem::remove(t.Folders.Data.Path() + "/fonts.desc"); }, 1,
       "fonts.desc: missing from the data folder"},
      {"a font list without fonts", [](StartupLoader& t) { t.WriteData("fonts.desc", "Fonts = { }"); }, 1,
       "fonts.desc: lists no font (damaged?)"},
      {"a listed font missing", [](StartupLoader& t) { t.WriteData("fonts.desc", "Fonts = { DejaVuSans.ttf, Gone.ttf }"); },
       1, "Gone.ttf: missing or not a font"},
  };
  for (const Case& c : cases) {
    // The order matters: the reset clears the step and failure of the case before, Prepare
    // installs the renderer and hooks again and rewrites the required files, and only then is one
    // thing spoiled. Spoiling earlier would be undone by Prepare.
    ResetAllGlobals();
    Prepare();
    c.Spoil(*this);
    testing::internal::CaptureStderr();
    // The calls go on after the failure, so this also checks that repeating them does not get past
    // the step that stopped.
    RunSteps(StartupStepCount);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(StartupStep, c.StoppedAt) << c.Label;
    EXPECT_EQ(StartupFailure, c.Failure) << c.Label;
    // The message is looked for within the captured text, so other output around it does not
    // matter.
    EXPECT_NE(log.find(std::string("GlowstoneTrek: ") + c.Failure + "\n"), std::string::npos) << c.Label << ": " << log;
  }
}

}  // namespace
