// Pictures of the in-level screens in a real window at each screen shape the layouts are made for,
// at the windowed clients of a 16:9, a 4:3 and a tall screen and on a square screen, kept for a
// person to judge: for a tile, a collect and a score level the goal panel at the start, the HUD in
// play and the offer to continue; the not-enough-gold dialog over the collect level and over its
// offer to continue; and tutorial steps over the top and the lower rows.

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
// shuffle; level 11 is played for a score.
constexpr int TutorialLevel = 1;
constexpr int TileLevel = 3;
constexpr int CollectLevel = 4;
constexpr int ScoreLevel = 11;
// Most frames a level may take to reach the state a picture wants.
constexpr int MostFrames = 2000;
// The tutorial's panel has dropped in and shown its arrow this long into its step (ms).
constexpr float TutorialPanelShownMs = 600.0f;

// The shapes the layouts are made for, the windowed clients of a 16:9, a 4:3 and a tall screen, and
// a square screen, where the field beside the HUD leaves the least room right of its middle.
struct LevelShape {
  int Width;
  int Height;
  const char* Name;
};
constexpr LevelShape LevelShapes[] = {{1280, 720, "1280x720"}, {1024, 768, "1024x768"}, {768, 1024, "768x1024"},
                                      {1024, 576, "1024x576"}, {819, 614, "819x614"},   {614, 819, "614x819"},
                                      {1024, 1024, "1024x1024"}};

// A level of each goal the HUD shows in its own way, with the name its pictures go by; the collect
// level also sells an action the player cannot pay for.
struct GoalLevel {
  int Number;
  const char* Name;
  bool SellsAction;
};
constexpr GoalLevel GoalLevels[] = {{TileLevel, "tiles", false}, {CollectLevel, "collect", true}, {ScoreLevel, "score", false}};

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

  // The window at that shape, with the tile size's atlases and sprites as start-up and a display
  // change load them.
  void Resize(const LevelShape& shape) {
    SceneWindowTest::Resize({shape.Width, shape.Height, shape.Name});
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
    CurrentLevelId = {number, 0};
    ASSERT_TRUE(CurrentLevel.LoadLevel(LevelFileName(number)));
    UnloadLevelTextures();
    LoadLevelTextures(number);
    Settings.Money[EnergyResource] = GameplaySettings.EnergyMaxValue;
    ASSERT_TRUE(GameHandOvers->OpenLevelScene());
    ASSERT_TRUE(RunUntilShown(GameSceneInstance));
  }

  // Frames until the condition holds; false when it never does.
  template <typename Condition>
  bool RunUntil(Condition holds) {
    for (int frame = 0; frame < MostFrames; ++frame) {
      if (holds()) return true;
      RunFrames(1);
    }
    return holds();
  }

  bool RunUntil(FieldState state) {
    return RunUntil([state] { return CurrentField && CurrentField->State == state; });
  }

  // Frames until the scene is the one shown, done appearing.
  bool RunUntilShown(const BaseScene& scene) {
    return RunUntil([&scene] { return CurrentScene == &scene && scene.State == SceneShown; });
  }

  // Frames until the level is played; a tutorial step on the way only points at something, and the
  // player plays on past it.
  bool RunUntilPlay() {
    return RunUntil([] {
      if (CurrentField && CurrentField->State == Tutorial) CurrentField->SetState(Play);
      return CurrentField && CurrentField->State == Play;
    });
  }

  // The goal panel at rest in the middle of its slide.
  void KeepGoalPanel(const std::string& name) {
    ASSERT_TRUE(RunUntil(ShowGoal));
    CurrentField->StateTimer = 1000;
    Keep(name);
  }

  // The shuffle bought with no gold: the dialog that says so, over the level's dimmed buttons.
  void KeepTooLittleGold(const std::string& name) {
    Settings.Money[GoldResource] = 0;
    Button* shuffle = GameSceneInstance.ActionButtons[ActionShuffleField];
    ASSERT_NE(shuffle, nullptr);
    GameSceneInstance.OnTouchDown(shuffle->CenterX, shuffle->CenterY);
    GameSceneInstance.OnTouchUp(shuffle->CenterX, shuffle->CenterY);
    ASSERT_TRUE(RunUntilShown(NotEnoughMoneySceneInstance));
    Keep(name);
    ASSERT_NE(GameSceneInstance.PauseButton, nullptr) << "the level's buttons stay beneath, dimmed";
    EXPECT_TRUE(GameSceneInstance.PauseButton->Frozen);
    NotEnoughMoneySceneInstance.OnBack();
    EXPECT_TRUE(RunUntilShown(GameSceneInstance));
  }

  // The moves run out: the offer to continue over the level.
  void KeepOfferToContinue(const std::string& name) {
    CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
    CurrentField->SetState(ContinueOffer);
    ASSERT_TRUE(RunUntilShown(ContinueGameSceneInstance));
    Keep(name);
  }

  // More moves asked for with no gold: the dialog that says so over the offer, and beneath both the
  // level, its buttons as dim as the rest of it.
  void KeepTooLittleGoldToContinue(const std::string& name) {
    Settings.Money[GoldResource] = 0;
    Button* play = ContinueGameSceneInstance.PlayButton;
    ASSERT_NE(play, nullptr);
    ContinueGameSceneInstance.OnTouchDown(play->CenterX, play->CenterY);
    ContinueGameSceneInstance.OnTouchUp(play->CenterX, play->CenterY);
    ASSERT_TRUE(RunUntilShown(NotEnoughMoneySceneInstance));
    Keep(name);
    NotEnoughMoneySceneInstance.OnBack();
    EXPECT_TRUE(RunUntilShown(ContinueGameSceneInstance));
  }
};

// From one start of each goal's level at each shape: its goal panel, its HUD in play and its
// offer to continue.
TEST_F(LevelScenesWindowTest, EachGoalFromItsPanelToItsOfferToContinueAtEveryScreenShape) {
  for (const LevelShape& shape : LevelShapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    for (const GoalLevel& goal : GoalLevels) {
      SCOPED_TRACE(goal.Name);
      std::string suffix = std::string("-") + goal.Name + "-" + shape.Name;
      StartLevel(goal.Number);
      KeepGoalPanel("level-goal" + suffix);
      ASSERT_TRUE(RunUntilPlay());
      Keep("level" + suffix);
      if (goal.SellsAction) KeepTooLittleGold(std::string("level-notenoughgold-") + shape.Name);
      KeepOfferToContinue("level-continue" + suffix);
      if (goal.SellsAction) KeepTooLittleGoldToContinue(std::string("level-continue-notenoughgold-") + shape.Name);
    }
  }
}

TEST_F(LevelScenesWindowTest, ATutorialStepOverTheTopRowsAtEveryScreenShape) {
  for (const LevelShape& shape : LevelShapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    StartLevel(TutorialLevel);
    ASSERT_TRUE(RunUntil(Tutorial));
    CurrentField->TutorialSteps[CurrentField->TutorialStep] = {{1, 2}, {1, 3}, {1, 4}};
    ASSERT_TRUE(RunUntil([] { return CurrentField->StateTimer <= -TutorialPanelShownMs; }));
    Keep(std::string("level-tutorial-top-") + shape.Name);
    // The panel finds its place from the step's cells as it is drawn.
    CurrentField->TutorialSteps[CurrentField->TutorialStep] = {{5, 2}, {5, 3}, {5, 4}};
    Keep(std::string("level-tutorial-low-") + shape.Name);
  }
}

}  // namespace
