/*
 * Checks the energy refill dialog as a player meets it: opened over the map with a chosen stock of
 * energy and gold, then driven by clicks, frames and clock changes. The tests read results from
 * shared globals such as Settings, StatisticsInstance and CurrentScene, so the fixture pins the
 * prices and limits they depend on. A click acts at once on money and statistics, while a change
 * of scene shows up after Settle. The header and timer texts come from static functions and are
 * asked directly.
 */
#include "social/dialogs/RefillEnergyScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/meta/MenuSceneFixture.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/support/RecordingAnalytics.h"

namespace {


class RefillEnergySceneTest : public MenuSceneFixture {
 protected:
  // The base fixture is set up first, then the meta services, then the numbers the tests count
  // with: at most 5 energy, 1800 seconds a point, 100 gold for a full refill. The 7 of the level
  // id comes back in the analytics events.
  void SetUp() override {
    MenuSceneFixture::SetUp();
    InstallMetaServices();
    GameplaySettings.EnergyMaxValue = 5;
    GameplaySettings.EnergyRefillTime = 1800;
    GameplaySettings.EnergyFullRefillPrice = 100;
    CurrentLevelId = {7, 0};
  }

  // A failed ASSERT in here returns from this helper but not from the calling test. The stocks are
  // set before the dialog opens, so its first update already sees them.
  void OpenOverMap(int energy, int gold) {
    Settings.Money[EnergyResource] = energy;
    Settings.Money[GoldResource] = gold;
    ASSERT_TRUE(GameHandOvers->OpenRefillEnergy(Map));
    Settle();
    ASSERT_EQ(CurrentScene, &Dialog);
  }

  RecordingWarningBox Boxes;
  RecordingAnalytics Analytics;
  RefillEnergyScene& Dialog = RefillEnergySceneInstance;
};

// The price has to be exceeded, not just met: 100 gold against a price of 100 is refused, and
// neither money, save nor analytics change.
TEST_F(RefillEnergySceneTest, AtExactlyThePriceTheRefillIsRefusedAndTheGoldDialogOpensOverIt) {
  OpenOverMap(3, 100);
  Click(Dialog.BuyButton);
  Settle();
  ASSERT_EQ(CurrentScene, &NotEnoughMoneySceneInstance);
  EXPECT_TRUE(NotEnoughMoneySceneInstance.IsGold);
  EXPECT_EQ(NotEnoughMoneySceneInstance.Reason, 0);
  EXPECT_EQ(NotEnoughMoneySceneInstance.UnderlyingScene, &Dialog);
  EXPECT_EQ(Settings.Money[GoldResource], 100);
  EXPECT_EQ(Settings.Money[EnergyResource], 3);
  EXPECT_EQ(SavedSetting("Money"), "(not saved)");
  EXPECT_TRUE(Analytics.Events.empty());
  Click(NotEnoughMoneySceneInstance.CloseButton);
  Settle();
  EXPECT_EQ(CurrentScene, &Dialog) << "closing the gold dialog comes back to the energy dialog";
  EXPECT_NE(Dialog.BuyButton, nullptr);
}

TEST_F(RefillEnergySceneTest, OneGoldMoreThanThePriceFillsTheEnergySavesAndCloses) {
  OpenOverMap(3, 101);
  Click(Dialog.BuyButton);
  // The purchase is complete before any Settle: energy goes from 3 to 5, gold from 101 to 1, and
  // the statistics book 100 spent and 2 earned.
  EXPECT_EQ(Settings.Money[EnergyResource], 5);
  EXPECT_EQ(Settings.Money[GoldResource], 1);
  // Energy is the third of the four saved values.
  EXPECT_EQ(SavedSetting("Money"), "0, 1, 5, 1");
  EXPECT_EQ(StatisticsInstance.MoneySpent[GoldResource], 100);
  EXPECT_EQ(StatisticsInstance.MoneyEarned[EnergyResource], 2);
  EXPECT_EQ(Analytics.Events, (std::vector<std::string>{"init", "values 23 {7, 2, 500}", "values 29 {7, 2, 500}"}));
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
  EXPECT_EQ(Dialog.BuyButton, nullptr) << "every button goes with the dialog";
}

TEST_F(RefillEnergySceneTest, TheHeaderSaysOutOfEnergyOnlyAtNone) {
  OpenOverMap(0, 0);
  EXPECT_STREQ(RefillEnergyScene::HeaderKey(), "outofenergy");
  Settings.Money[EnergyResource] = 3;
  EXPECT_STREQ(RefillEnergyScene::HeaderKey(), "refillenergy");
}

TEST_F(RefillEnergySceneTest, TheTimerLineCountsDownToTheNextPoint) {
  // 100 of the 1800 seconds have passed, which leaves 1700. At Start + 1699 the timer has run 1799
  // seconds and one remains.
  EnergyRefillTimerInstance.Time = Start - 100;
  EXPECT_EQ(RefillEnergyScene::SecondsToNextPoint(), 1700);
  Clock.Set(Start + 1699);
  EXPECT_EQ(RefillEnergyScene::SecondsToNextPoint(), 1);
  // A start time of 0 means the timer is not running.
  EnergyRefillTimerInstance.Time = 0;
  EXPECT_EQ(RefillEnergyScene::SecondsToNextPoint(), 0) << "an idle timer";
}

TEST_F(RefillEnergySceneTest, TheDialogClosesByItselfOnceTheEnergyIsFull) {
  OpenOverMap(4, 0);
  // With 4 of 5 energy the dialog has to survive its updates, so that the close below can be put
  // down to the full energy alone.
  RunFrames(2);
  EXPECT_EQ(CurrentScene, &Dialog);
  Settings.Money[EnergyResource] = 5;
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
}

TEST_F(RefillEnergySceneTest, ABuyTappedAsTheTimerFillsTheLastPointCostsNothing) {
  OpenOverMap(4, 101);
  // One second short of a period at Start; moving the clock to Start + 1 makes it exactly 1800
  // seconds, so the update grants the fifth point.
  EnergyRefillTimerInstance.Time = Start - 1799;
  Clock.Set(Start + 1);
  // The frame's timer step comes after the dialog's update, so the tap of the next frame comes
  // before the dialog sees the energy full.
  EnergyRefillTimerInstance.Update();
  ASSERT_EQ(Settings.Money[EnergyResource], 5);
  // 101 gold would be enough to buy, so only the full energy can be what stops the charge.
  Click(Dialog.BuyButton);
  EXPECT_EQ(Settings.Money[GoldResource], 101);
  EXPECT_EQ(StatisticsInstance.MoneySpent[GoldResource], 0);
  EXPECT_TRUE(Analytics.Events.empty());
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
}

TEST_F(RefillEnergySceneTest, TheAskButtonsAreNeverShown) {
  OpenOverMap(1, 0);
  RunFrames(1);
  for (Button* ask : {Dialog.AskFriendButton, Dialog.AskFacebookButton, Dialog.AskVKontakteButton}) {
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(ask->Visible);
  }
  EXPECT_TRUE(Dialog.BuyButton->Visible);
  EXPECT_TRUE(Dialog.VideoButton->Visible);
}

TEST_F(RefillEnergySceneTest, TheVideoWithoutANetworkOnlyWarns) {
  OpenOverMap(1, 0);
  Click(Dialog.VideoButton);
  EXPECT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_EQ(GameAdHostInstance.PendingReward, GameAdHost::NoReward);
}

TEST_F(RefillEnergySceneTest, TheVideoWithANetworkPromisesOneEnergyPoint) {
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  OpenOverMap(1, 0);
  Click(Dialog.VideoButton);
  EXPECT_TRUE(Boxes.Boxes.empty());
  EXPECT_EQ(GameAdHostInstance.PendingReward, GameAdHost::EnergyReward);
  // The completion is reported by hand in place of an ad provider. It pays the pending reward,
  // taking the energy from 1 to 2.
  GameAdHostInstance.OnRewardedVideoCompleted(0);
  EXPECT_EQ(Settings.Money[EnergyResource], 2);
}

TEST_F(RefillEnergySceneTest, TheDialogDrawsItsPanelAndTheResourceBarButNotTheSceneBeneath) {
  OpenOverMap(2, 40);
  Draw();
  // Index 0 means nothing was drawn before this texture, so the map beneath left no draws.
  EXPECT_EQ(FirstDraw("tilelocked.png"), 0);
  for (const char* texture : {"common_mount_medium.png", "energy.png", "gold.png", "res_mount.png", "button_buy.png",
                              "button_video.png"}) {
    // FirstDraw gives the number of draws for a texture that was not drawn, so a smaller index
    // proves it was, and equality below proves it was not.
    EXPECT_LT(FirstDraw(texture), static_cast<long>(Renderer->Draws.size())) << texture;
  }
  EXPECT_EQ(FirstDraw("button_ask_energy.png"), static_cast<long>(Renderer->Draws.size()));
}

}  // namespace
