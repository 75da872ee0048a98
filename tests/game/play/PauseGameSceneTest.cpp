/*
 * Plays a level up to a pause and checks what the dialog's buttons do to the attempt, the
 * settings, the saved files, the reported events and the ads. Most tests start with Pause, which
 * leaves the dialog as the current scene, then click a button and run frames until the scene
 * change is over. Events and interstitials are due within the click itself, whereas the new scene
 * arrives frames later, so the tests look at them at different moments. Drawing order is checked
 * by counting renderer draws at the moment a text is drawn.
 */
#include "game/play/PauseGameScene.h"

#include <functional>
#include <map>
#include <optional>

#include "app/GlowstoneTrekGame.h"
#include "engine/fx/TextFX.h"
#include "engine/graphics/Texture.h"
#include "engine/text/TextDrawnHook.h"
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
  // Reports an interstitial as ready from the start, so that readiness never holds one back. The
  // count lives with the caller and must outlive the provider, which holds a reference to it.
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
    // Set by hand instead of played, so that the tests can tell a resumed attempt from a fresh one
    // by these numbers.
    CurrentLevel.MovesUsed = 3;
    CurrentLevel.Score = 4000;
    ClickCurrent(*GameSceneInstance.PauseButton);
    Frames(200);
    ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
    // Added once the dialog is open, so the count covers what its buttons ask for and nothing from
    // the level's start.
    GameAdHostInstance.Providers.push_back(std::make_unique<CountingAdProvider>(Interstitials));
    // The last interstitial long past, so that the pacing lets the next one through.
    GameAdHostInstance.InterstitialTimer.Now.Seconds = GameAdHostInstance.InterstitialTimer.Time + 3600;
  }

  // The one text effect running, the points of the chain; null when there are none or several.
  static const TextFX* OnlyChainPoints() {
    const TextFX* found = nullptr;
    int count = 0;
    for (const auto& effect : FXHostInstance->ActiveFX) {
      // Other kinds of effect may be running too; the cast passes over them.
      if (const auto* text = dynamic_cast<const TextFX*>(effect.get())) {
        found = text;
        ++count;
      }
    }
    // Null for several as well as for none, so comparing the result with an earlier pointer also
    // shows that no second text has joined the first.
    return count == 1 ? found : nullptr;
  }

  // One whole frame as the game draws it: for each time the effect's text is drawn in its own
  // colour (the copies of its shade left out), how many draws came before it; and the index of the
  // last draw with the texture, or -1.
  std::vector<std::size_t> DrawFrameFinding(const TextFX& effect, const Texture* texture, int& textureDraw) {
    std::vector<std::size_t> drawnAfter;
    std::u16string text = effect.Text;
    std::optional<Color> shade = effect.Shade;
    TextDrawnHook = [&](const std::u16string& drawn, int, const Color& color) {
      // Alpha is left out of the comparison, so a shade copy is recognised however far it has
      // faded.
      bool shadeCopy = shade && color.r == shade->r && color.g == shade->g && color.b == shade->b;
      // The number of draws logged so far is also the index the next draw will get, which makes it
      // comparable with textureDraw.
      if (drawn == text && !shadeCopy) drawnAfter.push_back(Renderer->Draws.size());
    };
    // Emptied first, so that counts and indices start at this frame's first draw.
    Renderer->Draws.clear();
    GlowstoneTrekGame().RenderFrame();
    // The hook refers to local variables of this method and must be gone before it returns.
    TextDrawnHook = nullptr;
    textureDraw = -1;
    // Later matches overwrite earlier ones, leaving the last. A null texture skips the loop and
    // keeps -1.
    for (std::size_t i = 0; i < Renderer->Draws.size() && texture; ++i) {
      if (Renderer->Draws[i].TextureName == texture->Name) textureDraw = static_cast<int>(i);
    }
    return drawnAfter;
  }

  int Interstitials = 0;
};

// A chain's points still rising when the level is paused: drawn once in a frame, where the chain
// ended, beneath the dialog's veil with the rest of the level; over the HUD again once it is back.
TEST_F(PauseGameSceneTest, TheChainsPointsStayBeneathTheVeilOfThePauseDialog) {
  FontManagerPtr->LoadFonts(std::vector<std::string>(6, "DejaVuSans-Bold.ttf"));
  StartLevel(MovesLevel);
  ASSERT_TRUE(RunUntil(Tutorial));
  // A chain of three cells ending at {6, 4}, whose centre is where its points should appear.
  Drag({{6, 2}, {6, 3}, {6, 4}});
  Frame();
  const TextFX* points = OnlyChainPoints();
  ASSERT_NE(points, nullptr) << "one text for the chain";
  EXPECT_NEAR(Centre({6, 4}).x, points->Points.front().x, 1.0f) << "where the chain ended";
  EXPECT_NEAR(Centre({6, 4}).y, points->Points.front().y, 1.0f);
  ASSERT_NE(GameTextures.TileLocked, nullptr);

  ClickCurrent(*GameSceneInstance.PauseButton);
  Frames(200);
  ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
  // The same pointer as before the pause: the effect lived through the change of scene and wasn't
  // replaced by a new one.
  ASSERT_EQ(points, OnlyChainPoints()) << "still rising";
  int veil = -1;
  std::vector<std::size_t> drawn = DrawFrameFinding(*points, GameTextures.TileLocked, veil);
  ASSERT_EQ(1u, drawn.size()) << "drawn once";
  ASSERT_GE(veil, 0) << "the dialog's veil, the last of the texture's draws";
  // If 12 draws came before the text, they have the indices 0 to 11, so a veil at 12 or later lies
  // over it.
  EXPECT_LE(drawn.front(), static_cast<std::size_t>(veil)) << "beneath the veil";

  ClickCurrent(*PauseGameSceneInstance.PlayButton);
  Frames(100);
  ASSERT_EQ(&GameSceneInstance, CurrentScene);
  ASSERT_EQ(points, OnlyChainPoints()) << "still rising";
  ASSERT_NE(GameSceneInstance.PauseButton, nullptr);
  int pauseButton = -1;
  drawn = DrawFrameFinding(*points, GameSceneInstance.PauseButton->NormalTexture, pauseButton);
  ASSERT_EQ(1u, drawn.size()) << "drawn once";
  ASSERT_GE(pauseButton, 0);
  // The reverse case: with 12 draws before the text, a button at 11 or earlier lies beneath it.
  // Hence the strict comparison here, where equality would put the button after the text.
  EXPECT_GT(drawn.front(), static_cast<std::size_t>(pauseButton)) << "over the HUD";
}

TEST_F(PauseGameSceneTest, PlayGoesBackToTheLevelWithoutClosingIt) {
  Pause();
  // Kept as an identity: a new attempt would bring a new field, while a resumed one must still
  // have this one.
  const Field* paused = CurrentField.get();
  int energy = Settings.Money[EnergyResource];
  ClickCurrent(*PauseGameSceneInstance.PlayButton);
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
  // Created after the pause, so the events of the level's start aren't in its list.
  RecordingAnalytics analytics;
  int energy = Settings.Money[EnergyResource];
  ClickCurrent(*PauseGameSceneInstance.MapButton);
  // The map's event, then the ad host's own of the interstitial shown.
  EXPECT_EQ((std::vector<std::string>{"values 18 {1, 50, 25}", "event 55 1 0"}), analytics.Events);
  // Checked before further frames run, since the click itself must bring the interstitial, not the
  // later scene change.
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
  // Any revenue marks the player as paying. The ad is ready and its pacing is past, so this alone
  // holds the interstitial back, and the ad host's own event is missing with it.
  Settings.LifetimeRevenue = 5;
  RecordingAnalytics analytics;
  ClickCurrent(*PauseGameSceneInstance.ReplayButton);
  EXPECT_EQ((std::vector<std::string>{"values 19 {1, 50, 25}"}), analytics.Events);
  EXPECT_EQ(0, Interstitials);
  Frames(200);
  EXPECT_EQ(&SelectBoosterSceneInstance, CurrentScene) << "a replay picks its boosters first";
}

// A double click on a slow frame brings both releases before the hand-over: the first answer
// holds, and the second neither leaves nor reports again.
TEST_F(PauseGameSceneTest, TwoClicksInOneFrameAnswerThePauseOnce) {
  using Pick = Button* PauseGameScene::*;
  // The buttons are named by pointers to members, because the table is built before a dialog has
  // opened and each case gets buttons of its own.
  struct Case {
    const char* Label;
    Pick First;
    Pick Second;
    std::vector<std::string> Events;
    int Interstitials;
    bool LevelLeft;
  };
  const std::vector<std::string> toMap{"values 18 {1, 50, 25}", "event 55 1 0"};
  const std::vector<std::string> toReplay{"values 19 {1, 50, 25}", "event 55 1 0"};
  // The first click decides the outcome: the map after play reports nothing and stays in the
  // level, while play after the map still leaves it.
  const Case cases[] = {
      {"a double click on the map", &PauseGameScene::MapButton, &PauseGameScene::MapButton, toMap, 1, true},
      {"a double click on replay", &PauseGameScene::ReplayButton, &PauseGameScene::ReplayButton, toReplay, 1, true},
      {"the map after play", &PauseGameScene::PlayButton, &PauseGameScene::MapButton, {}, 0, false},
      {"replay after play", &PauseGameScene::PlayButton, &PauseGameScene::ReplayButton, {}, 0, false},
      {"play after the map", &PauseGameScene::MapButton, &PauseGameScene::PlayButton, toMap, 1, true},
      {"the map after replay", &PauseGameScene::ReplayButton, &PauseGameScene::MapButton, toReplay, 1, true},
      {"sound after the map", &PauseGameScene::MapButton, &PauseGameScene::SoundButton, toMap, 1, true},
      {"music after play", &PauseGameScene::PlayButton, &PauseGameScene::MusicButton, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Pause();
    const Field* paused = CurrentField.get();
    RecordingAnalytics analytics;
    ClickCurrent(*(PauseGameSceneInstance.*c.First));
    // Taken between the two clicks, so that a change by the second one shows up, be it in the
    // switches or in a saved file.
    std::vector<bool> switches{Settings.Sound, Settings.Music};
    std::map<std::string, std::string> saves = User.Files();
    // No frame runs between the clicks, so the dialog is still the current scene and receives the
    // second one too.
    ClickCurrent(*(PauseGameSceneInstance.*c.Second));
    EXPECT_EQ(switches, (std::vector<bool>{Settings.Sound, Settings.Music}));
    EXPECT_EQ(saves, User.Files());
    EXPECT_EQ(c.Events, analytics.Events);
    EXPECT_EQ(c.Interstitials, Interstitials);
    Frames(200);
    EXPECT_EQ(c.LevelLeft, Saved("sessions.txt")) << "the attempt booked as left";
    if (!c.LevelLeft) {
      EXPECT_EQ(&GameSceneInstance, CurrentScene);
      EXPECT_EQ(paused, CurrentField.get()) << "the same attempt plays on";
    } else if (c.First == &PauseGameScene::MapButton) {
      EXPECT_EQ(&MapSceneInstance, CurrentScene);
    } else {
      EXPECT_EQ(&SelectBoosterSceneInstance, CurrentScene);
    }
    // The counter belongs to the fixture and is shared by the cases, so it is set back by hand for
    // the next one.
    Interstitials = 0;
    Restart();
  }
}

TEST_F(PauseGameSceneTest, SoundOffStopsEverySoundAndIsSaved) {
  Pause();
  // Gives the switch a sound to stop; its channel must turn up among the stopped ones.
  PlaySoundCue(LevelStartCue);
  ASSERT_FALSE(Sound->SamplePlays.empty());
  int playing = Sound->SamplePlays.back().Channel;
  ClickCurrent(*PauseGameSceneInstance.SoundButton);
  EXPECT_FALSE(Settings.Sound);
  EXPECT_FALSE(SoundHostInstance.SoundOn);
  EXPECT_NE(Sound->StoppedChannels.end(), std::find(Sound->StoppedChannels.begin(), Sound->StoppedChannels.end(), playing));
  EXPECT_EQ("button_sound_off.png", PauseGameSceneInstance.SoundButton->NormalTexture->Name);
  // A fresh record drops the value held in memory, so what is read next can come only from the
  // saved file.
  Settings = SettingsRecord();
  LoadSettings();
  EXPECT_FALSE(Settings.Sound) << "saved";
  // A second click turns the sound on again and must bring back the button's other picture.
  ClickCurrent(*PauseGameSceneInstance.SoundButton);
  EXPECT_TRUE(SoundHostInstance.SoundOn);
  EXPECT_EQ("button_sound_on.png", PauseGameSceneInstance.SoundButton->NormalTexture->Name);
}

TEST_F(PauseGameSceneTest, MusicOffIsAppliedAndSaved) {
  Pause();
  ClickCurrent(*PauseGameSceneInstance.MusicButton);
  EXPECT_FALSE(SoundHostInstance.MusicOn);
  EXPECT_EQ("button_music_off.png", PauseGameSceneInstance.MusicButton->NormalTexture->Name);
  Settings = SettingsRecord();
  LoadSettings();
  EXPECT_FALSE(Settings.Music);
}

TEST_F(PauseGameSceneTest, PausingAgainAndAgainLeavesNoButtonsBehind) {
  Pause();
  // Counted with the dialog open and compared at the same point of each later pause, so a button
  // left over from an earlier opening would raise the number.
  std::size_t open = GUIRegistryInstance.Elements.size();
  for (int pause = 0; pause < 3; ++pause) {
    ClickCurrent(*PauseGameSceneInstance.PlayButton);
    Frames(200);
    ASSERT_EQ(&GameSceneInstance, CurrentScene);
    ClickCurrent(*GameSceneInstance.PauseButton);
    Frames(200);
    ASSERT_EQ(&PauseGameSceneInstance, CurrentScene);
    EXPECT_EQ(open, GUIRegistryInstance.Elements.size()) << "pause " << pause;
  }
}

}  // namespace
