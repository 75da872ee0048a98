// The default "gameplay.desc" must give every rule what it reads, read through the game's reader.

#include <gtest/gtest.h>

#include "engine/files/DescDocument.h"
#include "game/state/Booster.h"
#include "game/state/GameplaySettings.h"
#include "game/state/InGameAction.h"
#include "tests/game/level/DataSources.h"

namespace {

// Every key of the table, so that no value silently stays a built-in default.
const char* const GameplayKeys[] = {
    "ScorePerTile", "SelectedTilesMultiplier", "ScorePerWildcard", "TilesPerLightning", "LightningBonus",
    "TilesPerBomb", "BombBonus", "BombChain", "LevelTimeAdd", "WildcardAtStart", "BombAtStart",
    "LightningAtStart", "EndLevelBonusTimeStep", "EndLevelBonusScoreStep", "InGameActionPrice", "BoosterPrice",
    "BoosterSet1", "BoosterSet2", "ExtraTimeInGamePrice", "ExtraTimeLevelFailedPrice", "ExtraTimeValue",
    "ExtraTimeForVideoValue", "ExtraMovesInGamePrice", "ExtraMovesLevelFailedPrice", "ExtraMovesValue",
    "ExtraMovesForVideoValue", "FirstTimePayerBonusGold", "EnergyMaxValue", "EnergyRefillTime",
    "EnergyFullRefillPrice", "SendEnergyRequestCooldown", "AskEnergyRequestCooldown",
    "AskEnergyWhenFullRequestCooldown", "SendBoosterRequestCooldown", "RemotePushCooldown",
    "BoosterFromFriendsRefillTime", "PlayerSleepTime", "BoosterTutorialLevel", "FirstBoosterTutorialLevel",
    "BoosterFromFriendsTutorialLevel", "InGameActionTutorialLevel", "InGameActionFireballTutorialLevel",
    "EndLevelMoney", "NonFlyingBirdsMinStage", "NonFlyingBirdsMaxStage",
};

// googletest builds a new fixture for each test, so every test starts from a freshly read file and
// may change its table.
class GameplayDataTest : public testing::Test {
 protected:
  void SetUp() override {
    document.SetText(ReadDataSource("gameplay.desc"));
    data.Read(document);
  }

  // Kept beside the table because the table cannot tell a missing key from one that repeats the
  // default; asking the document for the key can.
  DescDocument document;
  GameplaySettingsTable data;
};

TEST_F(GameplayDataTest, WritesEveryKey) {
  std::string value;
  for (const char* key : GameplayKeys) EXPECT_TRUE(document.GetString(key, value)) << key;
}

TEST_F(GameplayDataTest, ListsReadByIndexAreFull) {
  // Prices are looked up by booster id and by action number, so the lists need an entry for each
  // number from 0 up. A booster whose id lies past the end of the price list is not offered at
  // all.
  EXPECT_EQ(data.BoosterPrice.size(), static_cast<std::size_t>(BoosterCount));
  EXPECT_EQ(data.InGameActionPrice.size(), static_cast<std::size_t>(InGameActionCount));
  EXPECT_FALSE(data.SelectedTilesMultiplier.empty());
  EXPECT_EQ(data.EndLevelMoney.size(), 4u);
  // Id 0 stands for no booster, so a set that named it would have a turn with nothing to offer.
  for (int booster : data.BoosterSet1) EXPECT_TRUE(booster >= 1 && booster < BoosterCount) << booster;
  for (int booster : data.BoosterSet2) EXPECT_TRUE(booster >= 1 && booster < BoosterCount) << booster;
}

TEST_F(GameplayDataTest, EveryBoosterSelectsAnEntry) {
  // Each booster alone, and the booster from friends on top of each start booster, twice over.
  for (int booster = 1; booster < BoosterCount; ++booster) {
    for (const std::vector<int>& boosters : {std::vector<int>{booster},
                                             std::vector<int>{booster, BoosterFromFriends, BoosterFromFriends}}) {
      // A copy for each combination keeps the indexes moved by one set of boosters from leaking
      // into the next, since the friends booster builds on what is selected already.
      GameplaySettingsTable table = data;
      table.ResetBoosterEffects();
      table.ApplyBoosters(boosters);
      for (const PerBoosterList<int>* list : {&table.ScorePerTile, &table.ScorePerWildcard, &table.TilesPerLightning,
                                              &table.LightningBonus, &table.TilesPerBomb, &table.BombBonus,
                                              &table.BombChain}) {
        // These rules need an entry whatever the boosters are, because the reset selects entry 0
        // and a booster just moves on from there. An index past the end of a short list would make
        // the rule fall back to its no-data answer.
        EXPECT_TRUE(list->HasSelection()) << "booster " << booster;
      }
      for (const PerBoosterList<int>* list : {&table.WildcardAtStart, &table.BombAtStart, &table.LightningAtStart}) {
        // Index -1 is the resting state of a start list and means that no such bonus is given, so
        // it is accepted here; another index has to lie inside the list.
        EXPECT_TRUE(list->Index == -1 || list->HasSelection()) << "booster " << booster << " index " << list->Index;
      }
    }
  }
}

TEST_F(GameplayDataTest, DivisorsArePositive) {
  // A zero or negative entry counts as no selection, which would switch the bonus off without a
  // word.
  for (const PerBoosterList<int>* list : {&data.ScorePerWildcard, &data.TilesPerLightning, &data.TilesPerBomb}) {
    for (int value : list->Values) EXPECT_GT(value, 0);
  }
  EXPECT_GT(data.EnergyMaxValue, 0);
  EXPECT_GT(data.EnergyRefillTime, 0);
}

}  // namespace
