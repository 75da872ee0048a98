#include "game/play/PauseGameScene.h"

#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "game/state/ResourceKind.h"
#include "game/state/SoundCues.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/game/play/GameSceneFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

// An ad network that counts the interstitials it is asked for.
class CountingAdProvider : public AdProvider {
 public:
  explicit CountingAdProvider(int& shown) : Shown(shown) { InterstitialReady = true; }
  void Update(float) override {}
  void PassValue(int) override {}
  void ShowVideo() override {}
  void ShowInterstitial() override { ++Shown; }

 private:
  int& Shown;
};

class PauseGameSceneTest : public GameSceneFixture {
 protected:
  // Level 1 in play with 3 moves made and 4000 points, paused by its button.
  void Pause() {
    StartLevel(MovesLevel);
    ASSERT_TRUE(RunUntil(Tutorial));
    CurrentLevel.MovesUsed = 3;
    CurrentLevel.Score = 4000;
    Click(*GameSceneInstance.PauseButton);
    Frames(200);
    ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
    GameAdHostInstance.Providers.push_back(std::make_unique<CountingAdProvider>(Interstitials));
    // The last interstitial long past, so that the pacing lets the next one through.
    GameAdHostInstance.InterstitialTimer.Now.Seconds = GameAdHostInstance.InterstitialTimer.Time + 3600;
  }

  static void Click(const Button& button) {
    CurrentScene->OnTouchDown(button.CenterX, button.CenterY);
    CurrentScene->OnTouchUp(button.CenterX, button.CenterY);
  }

  int Interstitials = 0;
};

TEST_F(PauseGameSceneTest, PlayGoesBackToTheLevelWithoutClosingIt) {
  Pause();
  const Field* paused = CurrentField.get();
  int energy = Settings.Money[EnergyResource];
  Click(*PauseGameSceneInstance.PlayButton);
  Frames(200);
  EXPECT_EQ(&GameSceneInstance, CurrentScene);
  EXPECT_EQ(paused, CurrentField.get()) << "the same attempt";
  EXPECT_EQ(3, CurrentLevel.MovesUsed);
  EXPECT_EQ(4000, CurrentLevel.Score);
  EXPECT_EQ(energy, Settings.Money[EnergyResource]);
  EXPECT_FALSE(GameSceneInstance.Covered);
  EXPECT_FALSE(Saved("sessions.txt")) << "nothing booked";
  EXPECT_EQ(0, Interstitials);
}

TEST_F(PauseGameSceneTest, TheMapLeavesTheLevelBookedAsLeft) {
  Pause();
  RecordingAnalytics analytics;
  int energy = Settings.Money[EnergyResource];
  Click(*PauseGameSceneInstance.MapButton);
  // The map's event, then the ad host's own of the interstitial shown.
  EXPECT_EQ((std::vector<std::string>{"values 18 {1, 50, 25}", "event 55 1 0"}), analytics.Events);
  EXPECT_EQ(1, Interstitials) << "the player has paid for nothing";
  Frames(200);
  EXPECT_TRUE(Saved("sessions.txt")) << "the attempt was booked";
  EXPECT_EQ(0, Settings.Money[GoldResource]) << "left with moves to spare pays nothing";
  EXPECT_EQ(&MapSceneInstance, CurrentScene);
  EXPECT_EQ(energy, Settings.Money[EnergyResource]) << "no new attempt was started";
  EXPECT_EQ(nullptr, PauseGameSceneInstance.PlayButton) << "the dialog forgot the buttons deleted with the level";
}

TEST_F(PauseGameSceneTest, ReplayAsksForNoInterstitialFromAPayingPlayer) {
  Pause();
  Settings.LifetimeRevenue = 5;
  RecordingAnalytics analytics;
  Click(*PauseGameSceneInstance.ReplayButton);
  EXPECT_EQ((std::vector<std::string>{"values 19 {1, 50, 25}"}), analytics.Events);
  EXPECT_EQ(0, Interstitials);
  Frames(200);
  EXPECT_EQ(&SelectBoosterSceneInstance, CurrentScene) << "a replay picks its boosters first";
}

TEST_F(PauseGameSceneTest, SoundOffStopsEverySoundAndIsSaved) {
  Pause();
  PlaySoundCue(LevelStartCue);
  ASSERT_FALSE(Sound->SamplePlays.empty());
  int playing = Sound->SamplePlays.back().Channel;
  Click(*PauseGameSceneInstance.SoundButton);
  EXPECT_FALSE(Settings.Sound);
  EXPECT_FALSE(SoundHostInstance.SoundOn);
  EXPECT_NE(Sound->StoppedChannels.end(), std::find(Sound->StoppedChannels.begin(), Sound->StoppedChannels.end(), playing));
  EXPECT_EQ("button_sound_off.png", PauseGameSceneInstance.SoundButton->NormalTexture->Name);
  Settings = SettingsRecord();
  LoadSettings();
  EXPECT_FALSE(Settings.Sound) << "saved";
  Click(*PauseGameSceneInstance.SoundButton);
  EXPECT_TRUE(SoundHostInstance.SoundOn);
  EXPECT_EQ("button_sound_on.png", PauseGameSceneInstance.SoundButton->NormalTexture->Name);
}

TEST_F(PauseGameSceneTest, MusicOffIsAppliedAndSaved) {
  Pause();
  Click(*PauseGameSceneInstance.MusicButton);
  EXPECT_FALSE(SoundHostInstance.MusicOn);
  EXPECT_EQ("button_music_off.png", PauseGameSceneInstance.MusicButton->NormalTexture->Name);
  Settings = SettingsRecord();
  LoadSettings();
  EXPECT_FALSE(Settings.Music);
}

TEST_F(PauseGameSceneTest, PausingAgainAndAgainLeavesNoButtonsBehind) {
  Pause();
  std::size_t open = GUIRegistryInstance.Elements.size();
  for (int pause = 0; pause < 3; ++pause) {
    Click(*PauseGameSceneInstance.PlayButton);
    Frames(200);
    ASSERT_EQ(&GameSceneInstance, CurrentScene);
    Click(*GameSceneInstance.PauseButton);
    Frames(200);
    ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
    EXPECT_EQ(open, GUIRegistryInstance.Elements.size()) << "pause " << pause;
  }
}

}  // namespace
