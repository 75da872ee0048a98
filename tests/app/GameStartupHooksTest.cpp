/*
 * Checks at which start-up step the player, the achievements and the offers appear, by running up
 * to the step before, asserting that nothing is there yet, then running that one step alone.
 */
#include "app/GameStartupHooks.h"

#include <gtest/gtest.h>

#include "app/GameComposition.h"
#include "game/GameServices.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "tests/game/state/StartupFixture.h"

namespace {

// Start-up over the bare data of the fixture, with the steps above game state as the game installs
// them.
class GameStartupHooksTest : public StartupFixture {
 protected:
  GameStartupHooksTest() { InstallGameServices(); }
};

TEST_F(GameStartupHooksTest, ThePlayersTheAchievementsAndTheOffersComeInTheirSteps) {
  WriteData("offers.desc", "FailsNum = { 3 }\nOfferTime = { 30 }\nCooldownTime = { 24 }\nPricePoint = { 2 }\n");
  RunSteps(5);
  EXPECT_EQ(PlayerRegistryInstance.User, nullptr);
  LoadNextStartupStep();
  ASSERT_NE(PlayerRegistryInstance.User, nullptr) << "step 5 makes the offline player the user";
  EXPECT_EQ(PlayerRegistryInstance.UserId(), PlayerHooks::OfflinePlayerId);
  // Steps 6 and 7, so that the next call is step 8.
  RunSteps(2);
  EXPECT_TRUE(AchievementManagerInstance.Achievements.empty());
  LoadNextStartupStep();
  EXPECT_EQ(AchievementManagerInstance.Achievements.size(), 9u) << "step 8 creates the nine kinds";
  // Steps 9 to 14; step 15 is the last, which brings the counter to 16.
  RunSteps(6);
  EXPECT_TRUE(OffersInstance.List.empty());
  LoadNextStartupStep();
  EXPECT_EQ(StartupStep, StartupStepCount);
  // Stops the test here on an empty list, before entry 0 is read.
  ASSERT_EQ(OffersInstance.List.size(), 1u) << "step 15 reads the offers";
  EXPECT_EQ(OffersInstance.List[0].FailsNum, 3);
  // The file gives minutes, the offer holds seconds: 30 * 60 = 1800.
  EXPECT_EQ(OffersInstance.List[0].OfferTime, 1800);
  EXPECT_EQ(OffersInstance.List[0].PricePoint, 2);
}

TEST_F(GameStartupHooksTest, WithoutAnOffersFileThereAreNoOffers) {
  // The missing file must not hold start-up back: the counter still reaches its end.
  RunSteps(StartupStepCount);
  EXPECT_EQ(StartupStep, StartupStepCount);
  EXPECT_TRUE(OffersInstance.List.empty());
}

}  // namespace
