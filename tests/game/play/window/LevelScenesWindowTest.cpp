// Pictures of the in-level screens in a real window at each screen shape the layouts are made for,
// kept for a person to judge: the goal panel of a collect level, the not-enough-gold dialog over
// it, a tile level in play with its HUD and its offer to continue, and tutorial steps over the top
// and the lower rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/level/LevelPacks.h"
#include "game/play/ContinueGameScene.h"
#include "game/play/GameScene.h"
#include "game/state/GameTextures.h"
#include "game/state/InGameAction.h"
#include "game/state/ResourceKind.h"
#include "game/state/SettingsFile.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/meta/window/SceneWindowTest.h"

namespace {

// Level 1 opens with a tutorial step; level 3 breaks tile layers; level 4 collects and sells the
// shuffle.
constexpr int TutorialLevel = 1;
constexpr int TileLevel = 3;
constexpr int CollectLevel = 4;
// Most frames a level may take to reach the state a picture wants.
constexpr int MostFrames = 2000;

class LevelScenesWindowTest : public SceneWindowTest {
 protected:
  void SetUp() override {
    SceneWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InstallGameServices();
    LocalizationInstance.LoadFile("tutorial.txt");
    LocalizationInstance.LoadFile("boosters.txt");
    LevelPacks.LoadLevelPacks("levelpacks.desc");
    LoadSettings();
  }

  void TearDown() override {
    CurrentField.reset();
    SceneWindowTest::TearDown();
  }

  // The tile size's atlases and sprites, as start-up and a display change load them.
  static void LoadSizedArt() {
    TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
    std::string text;
    std::vector<std::string> lists;
    if (FileSystemInstance.ReadTextFile("sprites.preload", text, true)) {
      DescDocument(text).GetStringList("PreloadedSprites", lists);
    }
    for (const std::string& sprites : lists) SpriteRegistryInstance.LoadSprites(sprites);
    SpriteRegistryInstance.ResolveTextures(TileSizeSuffix());
    ObstacleTypes.LoadObstacleDescriptors("obstacles.desc");
  }

  void StartLevel(int number) {
    LeaveCurrentScene();
    CurrentField.reset();
    LoadSizedArt();
    CurrentLevelId = {number, 0};
    ASSERT_TRUE(CurrentLevel.LoadLevel(LevelFileName(number)));
    UnloadLevelTextures();
    LoadLevelTextures(number);
    Settings.Money[EnergyResource] = GameplaySettings.EnergyMaxValue;
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
    RunFrames(2);
    ASSERT_EQ(CurrentScene, &GameSceneInstance);
  }

  // Frames until the field is in the state; false when it never gets there.
  bool RunUntil(FieldState state) {
    for (int frame = 0; frame < MostFrames; ++frame) {
      if (CurrentField && CurrentField->State == state) return true;
      RunFrames(1);
    }
    return false;
  }

  // Frames until the level is played; a tutorial step on the way only points at something, and the
  // player plays on past it.
  bool RunUntilPlay() {
    for (int frame = 0; frame < MostFrames; ++frame) {
      if (CurrentField && CurrentField->State == Tutorial) CurrentField->SetState(Play);
      if (CurrentField && CurrentField->State == Play) return true;
      RunFrames(1);
    }
    return false;
  }

  std::string Suffix(const ScreenShape& shape) const { return std::string("-") + shape.Name; }
};

TEST_F(LevelScenesWindowTest, TheCollectGoalsPanelAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    StartLevel(CollectLevel);
    ASSERT_TRUE(RunUntil(ShowGoal));
    CurrentField->StateTimer = 1000;
    Keep("level-goal-collect" + Suffix(shape));
  }
}

TEST_F(LevelScenesWindowTest, TooLittleGoldForAnActionAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    StartLevel(CollectLevel);
    ASSERT_TRUE(RunUntilPlay());
    Settings.Money[GoldResource] = 0;
    Button* shuffle = GameSceneInstance.ActionButtons[ActionShuffleField];
    ASSERT_NE(shuffle, nullptr);
    GameSceneInstance.OnTouchDown(shuffle->CenterX, shuffle->CenterY);
    GameSceneInstance.OnTouchUp(shuffle->CenterX, shuffle->CenterY);
    RunFrames(6);
    ASSERT_EQ(CurrentScene, &NotEnoughMoneySceneInstance);
    Keep("level-notenoughgold" + Suffix(shape));
    ASSERT_NE(GameSceneInstance.PauseButton, nullptr) << "the level's buttons stay beneath, dimmed";
    EXPECT_TRUE(GameSceneInstance.PauseButton->Frozen);
    NotEnoughMoneySceneInstance.OnBack();
    RunFrames(6);
    EXPECT_EQ(CurrentScene, &GameSceneInstance);
  }
}

TEST_F(LevelScenesWindowTest, ATileLevelAndItsOfferToContinueAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    StartLevel(TileLevel);
    ASSERT_TRUE(RunUntilPlay());
    RunFrames(10);
    Keep("level-tiles" + Suffix(shape));

    CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
    CurrentField->SetState(ContinueOffer);
    RunFrames(8);
    ASSERT_EQ(CurrentScene, &ContinueGameSceneInstance);
    Keep("level-continue-tiles" + Suffix(shape));
  }
}

TEST_F(LevelScenesWindowTest, ATutorialStepOverTheTopRowsAtEveryScreenShape) {
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    StartLevel(TutorialLevel);
    ASSERT_TRUE(RunUntil(Tutorial));
    CurrentField->TutorialSteps[CurrentField->TutorialStep] = {{1, 2}, {1, 3}, {1, 4}};
    RunFrames(40);
    Keep("level-tutorial-top" + Suffix(shape));
    CurrentField->TutorialSteps[CurrentField->TutorialStep] = {{5, 2}, {5, 3}, {5, 4}};
    RunFrames(2);
    Keep("level-tutorial-low" + Suffix(shape));
  }
}

}  // namespace
