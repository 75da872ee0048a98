/*
 * Pins down what the gameplay table works out from its lists and scalars: the entry a booster
 * selects, the bonus kind, offer, price or cooldown that follows, and the answer when data is
 * missing. Boosters act by moving the Index of some lists, and the value getters read through that
 * index, so boosters are applied before values are read. The tables are built in code except in
 * the last two tests, which read them from text. The friends booster draws from the shared
 * GameRandom, so a test that needs repeatable picks seeds it first.
 */
#include "game/state/GameplaySettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "game/GameServices.h"
#include "game/state/Booster.h"

namespace {

// Lists written as 0, 1, 2, ... so an index reads back as its own value.
GameplaySettingsTable CountingLists() {
  GameplaySettingsTable table;
  std::vector<int> counting = {0, 1, 2, 3};
  for (auto* list : {&table.ScorePerTile, &table.ScorePerWildcard, &table.TilesPerLightning, &table.LightningBonus,
                     &table.TilesPerBomb, &table.BombBonus, &table.BombChain, &table.WildcardAtStart,
                     &table.BombAtStart, &table.LightningAtStart}) {
    list->Values = counting;
  }
  // The reset sets the starting selection: entry 0 for the seven rule lists and -1, nothing
  // selected, for the three start lists. The "none" row below relies on it.
  table.ResetBoosterEffects();
  return table;
}

// The field order is the column order of the expected rows below. Every field is an int filled by
// position, so a swapped pair would compile and just compare the wrong lists.
struct Indexes {
  int ScorePerTile, ScorePerWildcard, TilesPerLightning, LightningBonus, TilesPerBomb, BombBonus, BombChain,
      WildcardAtStart, BombAtStart, LightningAtStart;
  bool operator==(const Indexes&) const = default;
};

Indexes IndexesOf(const GameplaySettingsTable& t) {
  return {t.ScorePerTile.Index, t.ScorePerWildcard.Index, t.TilesPerLightning.Index, t.LightningBonus.Index,
          t.TilesPerBomb.Index, t.BombBonus.Index,        t.BombChain.Index,         t.WildcardAtStart.Index,
          t.BombAtStart.Index,  t.LightningAtStart.Index};
}

// googletest would print a plain struct as raw bytes; this gives a failing row in the same column
// order as the table.
std::string Describe(const Indexes& i) {
  return std::to_string(i.ScorePerTile) + " " + std::to_string(i.ScorePerWildcard) + " " +
         std::to_string(i.TilesPerLightning) + " " + std::to_string(i.LightningBonus) + " " +
         std::to_string(i.TilesPerBomb) + " " + std::to_string(i.BombBonus) + " " + std::to_string(i.BombChain) +
         " " + std::to_string(i.WildcardAtStart) + " " + std::to_string(i.BombAtStart) + " " +
         std::to_string(i.LightningAtStart);
}

TEST(GameplaySettings, DefaultsHoldWithoutData) {
  GameplaySettingsTable table;
  EXPECT_EQ(table.EnergyMaxValue, 5);
  EXPECT_EQ(table.EnergyRefillTime, 3600);
  EXPECT_TRUE(table.ScorePerTile.Values.empty());
  // With no entry to read, the value getters answer 519 and the score step 519519. These look like
  // ordinary numbers, so it is the Earns calls that tell whether the rule applies at all.
  EXPECT_EQ(table.ScorePerTileValue(), 519);
  EXPECT_EQ(table.TilesPerLightningValue(), 519);
  EXPECT_EQ(table.BombChainValue(), 519);
  EXPECT_EQ(table.WildcardScoreStep(), 519519);
  EXPECT_FALSE(table.EarnsWildcards());
  EXPECT_FALSE(table.EarnsLightnings());
  EXPECT_FALSE(table.EarnsFireballs());
  EXPECT_EQ(table.LevelTimeAddPercent(), 0.0f);
  EXPECT_EQ(table.WildcardsAtStart(), 0);
  EXPECT_EQ(table.LightningBonusKind(), 0);
  EXPECT_EQ(table.FireballBonusKind(), 0);
  // An empty multiplier list gives 1, which leaves the score as it is.
  EXPECT_EQ(table.TilesMultiplier(5), 1.0f);
}

TEST(GameplaySettings, BoostersSelectListEntries) {
  struct Case {
    std::vector<int> Boosters;
    Indexes Expected;
    const char* Label;
  };
  // Each row starts from the reset state, so columns that a booster leaves alone show 0, or -1 for
  // the last three. Boosters apply in list order and overwrite only their own lists: mega sets the
  // wildcard score to entry 2, a following rainbow 5300 moves it to 1, and mega's other choices
  // stay. Ids 0, 17 and -3 are skipped without touching anything.
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0, -1, -1, -1}, "none"},
      {{BoosterStart2Rainbows}, {0, 0, 0, 0, 0, 0, 0, 1, -1, -1}, "start rainbows"},
      {{BoosterStart2Fireballs}, {0, 0, 0, 0, 0, 0, 0, -1, 1, -1}, "start fireballs"},
      {{BoosterStart2Lightnings}, {0, 0, 0, 0, 0, 0, 0, -1, -1, 1}, "start lightnings"},
      {{BoosterFireballChain5}, {0, 0, 0, 0, 0, 0, 1, -1, -1, -1}, "fireball chain"},
      {{BoosterFireball5x5}, {0, 0, 0, 0, 0, 2, 0, -1, -1, -1}, "fireball 5x5"},
      {{BoosterFireballTiles18}, {0, 0, 0, 0, 2, 0, 0, -1, -1, -1}, "fireball tiles 18"},
      {{BoosterMega}, {0, 2, 1, 1, 2, 2, 1, -1, -1, -1}, "mega"},
      {{BoosterLightningTiles6}, {0, 0, 1, 0, 0, 0, 0, -1, -1, -1}, "lightning tiles"},
      {{BoosterStart2Rain2Fire}, {0, 0, 0, 0, 0, 0, 0, 1, 1, -1}, "rain and fire"},
      {{BoosterRainbowScore5300}, {0, 1, 0, 0, 0, 0, 0, -1, -1, -1}, "rainbow 5300"},
      {{BoosterRainbowScore4500}, {0, 2, 0, 0, 0, 0, 0, -1, -1, -1}, "rainbow 4500"},
      {{BoosterLightningHW}, {0, 0, 0, 1, 0, 0, 0, -1, -1, -1}, "lightning h w"},
      {{BoosterFireballTiles21}, {0, 0, 0, 0, 1, 0, 0, -1, -1, -1}, "fireball tiles 21"},
      {{BoosterTileScore125}, {1, 0, 0, 0, 0, 0, 0, -1, -1, -1}, "tile score"},
      {{BoosterLightningHW, BoosterMega}, {0, 2, 1, 1, 2, 2, 1, -1, -1, -1}, "12 then 7"},
      {{BoosterMega, BoosterRainbowScore5300}, {0, 1, 1, 1, 2, 2, 1, -1, -1, -1}, "the later booster wins"},
      {{0, 17, -3}, {0, 0, 0, 0, 0, 0, 0, -1, -1, -1}, "ids outside 1..16"},
  };
  for (const Case& c : cases) {
    GameplaySettingsTable table = CountingLists();
    table.ApplyBoosters(c.Boosters);
    Indexes got = IndexesOf(table);
    EXPECT_EQ(got, c.Expected) << c.Label << ": got " << Describe(got) << ", expected " << Describe(c.Expected);
    // No row holds the slow-obstacles booster, so the factor must stay neutral throughout.
    EXPECT_EQ(table.ObstacleSlowdown, 1.0f) << c.Label;
  }
}

TEST(GameplaySettings, SlowObstaclesDoublesThePeriodUntilTheNextReset) {
  GameplaySettingsTable table;
  // The table has no lists here, as this booster sets a factor of its own instead of selecting an
  // entry.
  table.ApplyBoosters({BoosterSlowObstaclesX2});
  EXPECT_EQ(table.ObstacleSlowdown, 2.0f);
  table.ResetBoosterEffects();
  EXPECT_EQ(table.ObstacleSlowdown, 1.0f);
}

TEST(GameplaySettings, FromFriendsAddsTwoRandomStartBonuses) {
  // Each pick moves its start list one entry past the value selected before.
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    GameplaySettingsTable table = CountingLists();
    table.ApplyBoosters({BoosterStart2Rainbows});
    // Seeding right before the friends booster makes a failing seed repeatable, and the range of
    // seeds lets different pairs of picks come up.
    GameRandom.Seed(seed);
    table.ApplyBoosters({BoosterFromFriends});
    // The rainbow booster had already selected entry 1, so that much is taken off. One wildcard
    // pick and one fireball pick leave the indexes at 2, 1 and 0, which counts as 1 + 1 + 0 = 2.
    int wildcards = table.WildcardAtStart.Index - 1;
    int fireballs = table.BombAtStart.Index;
    int lightnings = table.LightningAtStart.Index;
    EXPECT_EQ(wildcards + fireballs + lightnings, 2) << "seed " << seed;
    // A start list that was not picked must stand at 0, not at its resting -1: having nothing
    // selected counts as the value 0 before the picks are added.
    EXPECT_GE(std::min({wildcards, fireballs, lightnings}), 0) << "seed " << seed;
  }
}

TEST(GameplaySettings, FromFriendsTwiceBuildsOnItsOwnResult) {
  GameplaySettingsTable table = CountingLists();
  table.ApplyBoosters({BoosterFromFriends, BoosterFromFriends});
  // The second round starts from the values the first one selected, so 2 + 2 picks add up to 4.
  // Starting afresh would leave 2.
  EXPECT_EQ(table.WildcardAtStart.Index + table.BombAtStart.Index + table.LightningAtStart.Index, 4);
}

TEST(GameplaySettings, BonusKindsFollowTheSelectedValue) {
  struct Case {
    int Value;
    std::vector<int> Possible;
    bool Lightning;
  };
  // Values 1 and 2 both mean a random choice between kinds 1 and 2 for lightnings, and 6 and 7 do
  // the same for fireballs. Values 3, 5 and 8 give one fixed kind, and a value unknown to its list
  // gives 0.
  const Case cases[] = {
      {1, {1, 2}, true}, {2, {1, 2}, true}, {3, {3}, true},    {4, {0}, true},    {0, {0}, true},
      {5, {5}, false},   {6, {6, 7}, false}, {7, {6, 7}, false}, {8, {8}, false}, {9, {0}, false},
  };
  for (const Case& c : cases) {
    GameplaySettingsTable table;
    (c.Lightning ? table.LightningBonus : table.BombBonus).Values = {c.Value};
    std::set<int> seen;
    // Repeated draws let both kinds of a random pair turn up, and comparing whole sets also
    // catches a kind that should not appear.
    for (int i = 0; i < 50; ++i) seen.insert(c.Lightning ? table.LightningBonusKind() : table.FireballBonusKind());
    EXPECT_EQ(seen, std::set<int>(c.Possible.begin(), c.Possible.end())) << "value " << c.Value;
  }
}

// The lists do have an entry selected here, but one that cannot be divided by, so the answers must
// match those of an empty list.
TEST(GameplaySettings, ZeroDivisorsCountAsNoSelection) {
  GameplaySettingsTable table;
  table.ScorePerWildcard.Values = {0};
  table.TilesPerLightning.Values = {0};
  table.TilesPerBomb.Values = {-4};
  EXPECT_FALSE(table.EarnsWildcards());
  EXPECT_EQ(table.WildcardScoreStep(), 519519);
  EXPECT_EQ(table.TilesPerLightningValue(), 519);
  EXPECT_EQ(table.TilesPerBombValue(), 519);
}

TEST(GameplaySettings, TilesMultiplierUsesTheLastEntryForLongChains) {
  GameplaySettingsTable table;
  // The argument is used as a zero-based index: 4 reads 1.2 and 5 reads 1.5, the last of the six
  // entries. 9 lies past the end and gets 1.5 again.
  table.SelectedTilesMultiplier = {1, 1, 1, 1.0f, 1.2f, 1.5f};
  EXPECT_EQ(table.TilesMultiplier(4), 1.2f);
  EXPECT_EQ(table.TilesMultiplier(5), 1.5f);
  EXPECT_EQ(table.TilesMultiplier(9), 1.5f);
}

// The settings are in hours: 1.5 * 3600 gives 5400, and 0.0003 * 3600 is about 1.08, cut to 1. The
// flag switches kind 1 to its longer when-full cooldown, and an unknown kind such as 3 has none.
TEST(GameplaySettings, RequestCooldownsTruncateToWholeSeconds) {
  GameplaySettingsTable table;
  table.SendEnergyRequestCooldown = 1.5f;
  table.AskEnergyRequestCooldown = 0.0003f;
  table.AskEnergyWhenFullRequestCooldown = 4.0f;
  table.SendBoosterRequestCooldown = 2.0f;
  EXPECT_EQ(table.RequestCooldownSeconds(0, false), 5400);
  EXPECT_EQ(table.RequestCooldownSeconds(1, false), 1);
  EXPECT_EQ(table.RequestCooldownSeconds(1, true), 14400);
  EXPECT_EQ(table.RequestCooldownSeconds(2, false), 7200);
  EXPECT_EQ(table.RequestCooldownSeconds(3, false), 0);
}

// Hours again: without a list the period is a day, a single entry stands in for the missing second
// one, and with two entries the second counts.
TEST(GameplaySettings, BoosterRefillPeriodComesFromTheSecondEntry) {
  GameplaySettingsTable table;
  EXPECT_EQ(table.BoosterRefillSeconds(), 86400);
  table.BoosterFromFriendsRefillTime = {12};
  EXPECT_EQ(table.BoosterRefillSeconds(), 12 * 3600);
  table.BoosterFromFriendsRefillTime = {12, 6};
  EXPECT_EQ(table.BoosterRefillSeconds(), 6 * 3600);
}

TEST(GameplaySettings, BoosterOffers) {
  GameplaySettingsTable table;
  table.FirstBoosterTutorialLevel = 4;
  table.BoosterSet1 = {3, 8, 14};
  table.BoosterSet2 = {7};
  // Prices are indexed by booster id, so the list is filled to its full length before single
  // prices are set.
  table.BoosterPrice.assign(BoosterCount, 0);
  table.BoosterPrice[3] = 30;
  table.BoosterPrice[8] = 80;
  table.BoosterPrice[14] = 140;
  table.BoosterPrice[7] = 700;
  struct Case {
    int Level, Tries, Slot, Id, Price;
    const char* Label;
  };
  // Tries pick the entry by remainder. With three entries, 4 tries give 4 - 3 = 1, booster 8, and
  // -1 gives 2, booster 14; a plain C++ remainder would be -1 there and needs lifting into the
  // range. At the tutorial level itself the sets are ignored and slot 0 gives a fixed booster at
  // price 0.
  const Case cases[] = {
      {3, 0, 0, 0, 0, "before the tutorial level"},
      {4, 0, 0, BoosterLightningHW, 0, "tutorial level slot 0 is free"},
      {4, 0, 1, 0, 0, "tutorial level slot 1 offers nothing"},
      {5, 0, 0, 3, 30, "first try"},
      {5, 4, 0, 8, 80, "tries wrap around the set"},
      {5, -1, 0, 14, 140, "a negative tries counter wraps too"},
      {5, -7, 1, 7, 700, "slot 1 uses the second set"},
  };
  for (const Case& c : cases) {
    BoosterOffer offer = table.GetBoosterOffer(c.Level, c.Tries, c.Slot);
    EXPECT_EQ(offer.Id, c.Id) << c.Label;
    EXPECT_EQ(offer.Price, c.Price) << c.Label;
    // The currency is 1, the number of gold, even when nothing is offered.
    EXPECT_EQ(offer.Currency, 1) << c.Label;
  }
}

TEST(GameplaySettings, BoosterOfferWithoutDataOffersNothing) {
  GameplaySettingsTable table;
  EXPECT_EQ(table.GetBoosterOffer(9, 0, 0).Id, 0);
  table.BoosterSet1 = {8};
  table.BoosterPrice = {0, 10};  // no price for booster 8
  // A booster without a price is withheld, because an offer at price 0 would give it away.
  EXPECT_EQ(table.GetBoosterOffer(9, 0, 0).Id, 0);
}

TEST(GameplaySettings, PricesAndRewardsOutsideTheirListsAreNone) {
  GameplaySettingsTable table;
  table.InGameActionPrice = {10, 20, 30};
  EXPECT_EQ(table.InGameActionPriceOf(0), 10);
  EXPECT_EQ(table.InGameActionPriceOf(1), 0);  // change gravity is never priced
  EXPECT_EQ(table.InGameActionPriceOf(2), 30);
  // An action past the list gives an empty optional, which callers can tell from a price of 0.
  // End-level money makes no such difference and gives a plain 0.
  EXPECT_FALSE(table.InGameActionPriceOf(4).has_value());
  table.EndLevelMoney = {0, 5, 10};
  EXPECT_EQ(table.EndLevelMoneyFor(2), 10);
  EXPECT_EQ(table.EndLevelMoneyFor(3), 0);
}

TEST(GameplaySettings, BoosterTutorialIndexIsOneBased) {
  GameplaySettingsTable table;
  EXPECT_EQ(table.BoosterTutorialIndex("level005.lvl"), 0);
  table.BoosterTutorialLevel = {"level005.lvl", "level009.lvl"};
  // The result counts from 1 so that 0 can mean that the level has no booster tutorial. The
  // comparison is exact, and a capital letter is enough to miss.
  EXPECT_EQ(table.BoosterTutorialIndex("level009.lvl"), 2);
  EXPECT_EQ(table.BoosterTutorialIndex("Level009.lvl"), 0);
}

}  // namespace

namespace {

TEST(GameplaySettingsFile, KeysPresentReplaceTheirValues) {
  GameplaySettingsTable table;
  // Reading lays the text over the values already in the table. The text mixes spaced braces, an
  // empty scalar, an empty list and a key the table does not know, none of which may disturb the
  // other keys.
  table.Read(DescDocument(
      "ScorePerTile = {100, 125}\n"
      "SelectedTilesMultiplier = {1, 1, 1, 1.0, 1.25}\n"
      "LevelTimeAdd = {0, 20}\n"
      "EndLevelBonusTimeStep = 1.5\n"
      "EnergyMaxValue = 7\n"
      "EnergyRefillTime =\n"
      "SendEnergyRequestCooldown = 0.5\n"
      "BoosterTutorialLevel = {level005.lvl, level009.lvl}\n"
      "BoosterSet1 = { }\n"
      "UnknownKey = 12\n"));
  EXPECT_EQ(table.ScorePerTile.Values, (std::vector<int>{100, 125}));
  EXPECT_EQ(table.SelectedTilesMultiplier.back(), 1.25f);
  EXPECT_EQ(table.LevelTimeAdd.Values, (std::vector<float>{0, 20}));
  EXPECT_EQ(table.EndLevelBonusTimeStep, 1.5f);
  EXPECT_EQ(table.EnergyMaxValue, 7);
  EXPECT_EQ(table.EnergyRefillTime, 3600) << "an empty scalar keeps its value";
  EXPECT_EQ(table.SendEnergyRequestCooldown, 0.5f);
  EXPECT_EQ(table.BoosterTutorialLevel, (std::vector<std::string>{"level005.lvl", "level009.lvl"}));
  EXPECT_TRUE(table.BoosterSet1.empty());
  EXPECT_EQ(table.ExtraMovesValue, 5) << "a missing key keeps its default";
}

TEST(GameplaySettingsFile, PresentListReplacesTheWholeList) {
  GameplaySettingsTable table;
  // Four entries beforehand show that a shorter list replaces them all instead of overwriting just
  // the first. An empty value clears a list, whereas an empty scalar keeps what it had.
  table.EndLevelMoney = {1, 2, 3, 4};
  table.Read(DescDocument("EndLevelMoney = {9}\n"));
  EXPECT_EQ(table.EndLevelMoney, (std::vector<int>{9}));
  table.Read(DescDocument("EndLevelMoney =\n"));
  EXPECT_TRUE(table.EndLevelMoney.empty());
}

}  // namespace
