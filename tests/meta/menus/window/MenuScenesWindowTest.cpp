// Pictures of the title's splash, the settings, credits, quit and rate scenes and the booster
// selection's tutorial step in a real window at each screen shape the layouts are made for, kept for
// a person to judge: panel, texts and buttons in their places.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/ButtonWithText.h"
#include "game/GameServices.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "meta/menus/TitleScreen.h"
#include "tests/meta/window/SceneWindowTest.h"

namespace {

class MenuScenesWindowTest : public SceneWindowTest {
 protected:
  void Show(BaseScene& scene, bool dialog) {
    LeaveCurrentScene();
    Map.SwitchTo();
    if (dialog) scene.UnderlyingScene = &Map;
    scene.SwitchTo();
    RunFrames(4);
    ASSERT_EQ(CurrentScene, &scene);
  }

  // Pixels of the last frame in the box as bright as the splash's letters.
  int BrightPixels(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
        if (Frame[at] + Frame[at + 1] + Frame[at + 2] > 420) ++count;
      }
    }
    return count;
  }

  // The button is drawn where it is: its centre is lit.
  void ExpectLit(const Button* button, const char* what) {
    ASSERT_NE(button, nullptr) << what;
    int x = static_cast<int>(button->CenterX);
    int y = static_cast<int>(button->CenterY);
    EXPECT_GT(LitPixels(x - 4, y - 4, x + 4, y + 4), 40) << what;
  }
};

TEST_F(MenuScenesWindowTest, SettingsCreditsQuitAndRateAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    ASSERT_EQ(static_cast<int>(Graphics.ScreenWidth), shape.Width);

    Show(SettingsSceneInstance, true);
    Keep(std::string("settings-") + shape.Name);
    for (const Button* button : {SettingsSceneInstance.SoundButton, SettingsSceneInstance.MusicButton,
                                 SettingsSceneInstance.FullScreenButton, SettingsSceneInstance.CursorButton,
                                 SettingsSceneInstance.InfoButton, SettingsSceneInstance.CloseButton}) {
      ExpectLit(button, "a settings button");
    }

    Show(CreditsSceneInstance, false);
    RunFrames(90);
    Keep(std::string("credits-") + shape.Name);
    ExpectLit(CreditsSceneInstance.CloseButton, "the credits' close button");

    Show(QuitGameSceneInstance, true);
    Keep(std::string("quit-") + shape.Name);
    ExpectLit(QuitGameSceneInstance.YesButton, "quit");
    ExpectLit(QuitGameSceneInstance.NoButton, "stay");

    Show(RateGameSceneInstance, true);
    Keep(std::string("rate-") + shape.Name);
    ExpectLit(RateGameSceneInstance.RateButton, "rate");
    ExpectLit(RateGameSceneInstance.LaterButton, "later");
  }
}

TEST_F(MenuScenesWindowTest, TheSplashAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    LeaveCurrentScene();
    TitleScreenInstance.SplashIndex = 1;
    TitleScreenInstance.SplashTimeLeft = TitleScreen::SplashShowMs;
    ASSERT_NE(TitleScreenInstance.SplashTexture(), nullptr);
    CurrentScene = &TitleScreenInstance;
    Keep(std::string("splash-") + shape.Name);
    CurrentScene = nullptr;
    // What the splash says stands on its dark ground well inside every edge: the picture's outer
    // strips hold none of its bright letters.
    int strip = shape.Height / 14;
    EXPECT_EQ(BrightPixels(0, 0, shape.Width, strip), 0) << "the top strip";
    EXPECT_EQ(BrightPixels(0, shape.Height - strip, shape.Width, shape.Height), 0) << "the bottom strip";
    EXPECT_EQ(BrightPixels(0, 0, shape.Width / 14, shape.Height), 0) << "the left strip";
    EXPECT_EQ(BrightPixels(shape.Width - shape.Width / 14, 0, shape.Width, shape.Height), 0) << "the right strip";
    EXPECT_GT(BrightPixels(0, 0, shape.Width, shape.Height), shape.Width * shape.Height / 200) << "the words";
  }
  TitleScreenInstance.SplashIndex = 0;
  TitleScreenInstance.SplashTimeLeft = TitleScreen::NoSplash;
}

TEST_F(MenuScenesWindowTest, TheBoosterSelectionsTutorialStepAtEveryScreenShape) {
  LevelPacks.LoadLevelPacks("levelpacks.desc");
  for (const char* table : {"tutorial.txt", "boosters.txt"}) LocalizationInstance.LoadFile(table);
  LoadBoosterTextures();
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    LeaveCurrentScene();
    Map.SwitchTo();
    RunFrames(2);
    // Level 4 explains its free booster in the guide's balloon, which has slid in after a second.
    CurrentLevelId = {4, 0};
    ASSERT_TRUE(GameHandOvers->OpenBoosterSelection());
    RunFrames(70);
    ASSERT_EQ(CurrentScene, &SelectBoosterSceneInstance);
    Keep(std::string("booster-selection-tutorial-") + shape.Name);
  }
}

}  // namespace
