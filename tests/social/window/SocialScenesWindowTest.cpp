// Pictures of the not-enough-money and energy dialogs, the requests screen and the outscore ranking
// in a real window at each screen shape the layouts are made for, and of the not-enough-gold
// dialog over the booster selection; kept for a person to judge.

#include <gtest/gtest.h>

#include "engine/gui/Button.h"
#include "engine/gui/StateButton.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/level/LevelPacks.h"
#include "game/state/GameTextures.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/meta/window/SceneWindowTest.h"
#include "tests/social/support/TestPlayers.h"

namespace {

class SocialScenesWindowTest : public SceneWindowTest {
 protected:
  // The layouts' shapes and the windowed clients of a 4:3 screen either way round.
  static constexpr ScreenShape ShapesAndWindows[] = {{1280, 720, "1280x720"}, {1024, 768, "1024x768"},
                                                     {768, 1024, "768x1024"}, {819, 614, "819x614"},
                                                     {614, 819, "614x819"}};

  void SetUp() override {
    SceneWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InstallSocialHooks();
    InstallMetaServices();
    LocalizationInstance.LoadFile("boosters.txt");
    LoadBoosterTextures();
    LoadPlayers();
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    CurrentLevelId = {3, 0};
    for (auto [id, score] : {std::pair{"17", 5200}, {"23", 3100}, {"31", 900}}) {
      AddPlayingFriend(id)->FirstName = id == std::string("17") ? u"Brook" : id == std::string("23") ? u"Cedar" : u"Dune";
      LevelScoreTable.RecordScore(id, LevelFileName(CurrentLevelId), score);
    }
    AddNotPlayingFriend("vk9")->FirstName = u"Fern";
  }

  void Show(BaseScene& scene) {
    LeaveCurrentScene();
    Map.SwitchTo();
    RunFrames(2);
    scene.SwitchTo();
    RunFrames(4);
    ASSERT_EQ(CurrentScene, &scene);
  }

  void ShowDialog(bool (*open)(BaseScene&)) {
    LeaveCurrentScene();
    Map.SwitchTo();
    RunFrames(2);
    ASSERT_TRUE(open(Map));
    RunFrames(4);
  }
};

// Level 9 offers two paid boosters and the friends' one, with no tutorial balloon over them.
constexpr int SelectionLevel = 9;

bool OpenBoosterShortage(BaseScene& over) { return GameHandOvers->OpenNotEnoughMoney(over, true, 5); }
bool OpenPictureShortage(BaseScene& over) { return GameHandOvers->OpenNotEnoughMoney(over, false, NoMoneyReason); }
bool OpenEnergyRefill(BaseScene& over) { return GameHandOvers->OpenRefillEnergy(over); }

TEST_F(SocialScenesWindowTest, TheMoneyAndEnergyDialogsTheRequestsAndTheRankingAtEveryScreenShape) {
  GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
  GameRequestStoreInstance.AddGameRequest({"r2", "23", "", "askenergy"});
  GameRequestStoreInstance.AddAskEntriesForFriends();
  for (const ScreenShape& shape : Shapes) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    std::string suffix = std::string("-") + shape.Name;

    ShowDialog(OpenBoosterShortage);
    ASSERT_EQ(CurrentScene, &NotEnoughMoneySceneInstance);
    Keep("notenoughmoney-booster" + suffix);
    ShowDialog(OpenPictureShortage);
    Keep("notenoughmoney-coins" + suffix);

    Settings.Money[EnergyResource] = 2;
    Settings.Money[GoldResource] = 150;
    EnergyRefillTimerInstance.Time = Start - 95;
    ShowDialog(OpenEnergyRefill);
    ASSERT_EQ(CurrentScene, &RefillEnergySceneInstance);
    Keep("refillenergy" + suffix);
    const Button& buy = *RefillEnergySceneInstance.BuyButton;
    EXPECT_GT(LitPixels(static_cast<int>(buy.CenterX) - 4, static_cast<int>(buy.CenterY) - 4,
                        static_cast<int>(buy.CenterX) + 4, static_cast<int>(buy.CenterY) + 4),
              40);

    MessagesSceneInstance.OpeningTab = MessagesScene::ReceivedTab;
    Show(MessagesSceneInstance);
    Keep("messages-received" + suffix);
    MessagesSceneInstance.SetTab(MessagesScene::AskTab);
    RunFrames(1);
    Keep("messages-ask" + suffix);

    OutscoreSceneInstance.PreviousBest = 2000;
    CurrentLevel.Score = 3500;
    Show(OutscoreSceneInstance);
    RunFrames(70);
    Keep("outscore-climb" + suffix);
    RunFrames(120);
    Keep("outscore-result" + suffix);
  }
}

// The first paid booster picked without the gold for it: the dialog that says so over the
// selection, which stays beneath it whole and dimmed: its stars, slots, Play button and gold.
TEST_F(SocialScenesWindowTest, NotEnoughGoldOverTheBoosterSelectionAtEveryScreenShape) {
  LevelPacks.LoadLevelPacks("levelpacks.desc");
  LocalizationInstance.LoadFile("tutorial.txt");
  CurrentLevelId = {SelectionLevel, 0};
  LevelScoreTable.RecordScore("42", LevelFileName(CurrentLevelId), 1000000);
  Settings.Money[GoldResource] = 20;
  SelectBoosterScene& selection = SelectBoosterSceneInstance;
  for (const ScreenShape& shape : ShapesAndWindows) {
    SCOPED_TRACE(shape.Name);
    Resize(shape);
    Show(selection);
    StateButton* slot = selection.SlotButtons[0];
    ASSERT_NE(slot, nullptr);
    selection.OnTouchDown(slot->CenterX, slot->CenterY);
    selection.OnTouchUp(slot->CenterX, slot->CenterY);
    RunFrames(4);
    ASSERT_EQ(CurrentScene, &NotEnoughMoneySceneInstance);
    Keep(std::string("notenoughmoney-over-selection-") + shape.Name);
  }
}

}  // namespace
