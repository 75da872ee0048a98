/*
 * Turns finished chains, scores and meters into bonus launches and checks what was launched, where
 * and when. A test sets the thresholds, builds a field, marks or drags a chain, then reads the
 * launches and meter movements that the recording hooks kept. Launches pile up until cleared, and
 * settings outlive a case within a test, so loops over cases reset what would carry over.
 */
#include "game/field/EarnedBonuses.h"

#include <algorithm>

#include "game/field/FieldMarks.h"
#include "tests/game/field/FieldFixture.h"

namespace {

class EarnedBonusesTest : public FieldFixture {
 protected:
  // Marks the first cells in grid index order, whatever their colours, and makes the last one the
  // head. With 13 on the eight-column field, the head is {1, 4}. The length must be at least 1,
  // since the head comes from length - 1.
  void MarkChain(int length) {
    for (int i = 0; i < length; ++i) field().Grid[i].Mark = ChainMark;
    field().Head = Cell::AtIndex(length - 1);
  }

  int Launched(int kind) const {
    return static_cast<int>(std::count_if(effects.Launched.begin(), effects.Launched.end(),
                                          [kind](const RecordingFieldEffects::Flight& f) { return f.Kind == kind; }));
  }
};

// The share is a whole division: at 6 tiles per lightning, 13 and 12 both give 2, and 5 gives
// none.
TEST_F(EarnedBonusesTest, LightningsForEveryWholeShareOfTheChain) {
  GameplaySettings.LightningBonus.Values = {3};
  GameplaySettings.TilesPerLightning.Values = {6};
  const std::pair<int, int> cases[] = {{13, 2}, {12, 2}, {5, 0}};
  for (auto [length, lightnings] : cases) {
    SCOPED_TRACE(length);
    effects.Launched.clear();
    Build(FullField);
    MarkChain(length);
    EarnedBonuses(field());
    EXPECT_EQ(lightnings, Launched(CrossLinesBonus));
  }
}

// The meter runs from (5100 - 300) / 5000 = 0.96 to 5100 / 5000 = 1.02, crossing one multiple.
// Covering 0.06 takes 350 ms, so the missing 0.04 takes about 233 ms, and the sound waits as long
// as the flight.
TEST_F(EarnedBonusesTest, AWildcardForEveryMultipleTheScorePassed) {
  GameplaySettings.ScorePerWildcard.Values = {5000};
  Build(FullField);
  MarkChain(3);
  CurrentLevel.Score = 5100;
  CurrentLevel.LastChainScore = 300;
  EarnedBonuses(field());
  EXPECT_EQ(1, Launched(WildcardSlot));
  ASSERT_EQ(1u, scene.WildcardMeters.size());
  EXPECT_FLOAT_EQ(0.96f, scene.WildcardMeters[0].From);
  EXPECT_FLOAT_EQ(1.02f, scene.WildcardMeters[0].To);
  EXPECT_FLOAT_EQ(350.0f, scene.WildcardMeters[0].Duration);
  // The flight waits until the meter passes full.
  EXPECT_NEAR(0.04f * 350.0f / 0.06f, effects.Launched[0].DelayMs, 0.1f);
  EXPECT_NE(std::find(presentation.Events.begin(), presentation.Events.end(), "sound bonus_fly.ogg after 233"), presentation.Events.end());
}

TEST_F(EarnedBonusesTest, MetersMoveWithoutABonusToo) {
  GameplaySettings.ScorePerWildcard.Values = {5000};
  GameplaySettings.BombBonus.Values = {5};
  GameplaySettings.TilesPerBomb.Values = {10};
  Build(FullField);
  MarkChain(3);
  CurrentLevel.Score = 1000;
  CurrentLevel.LastChainScore = 500;
  // The meter already includes the chain's 3, so the movement starts at (6 - 3) / 10 = 0.3 and
  // ends at 6 / 10 = 0.6, short of full.
  CurrentLevel.BombMeter = 6;
  CurrentLevel.LastBombCount = 3;
  EarnedBonuses(field());
  EXPECT_TRUE(effects.Launched.empty());
  ASSERT_EQ(1u, scene.FireballMeters.size());
  EXPECT_FLOAT_EQ(0.3f, scene.FireballMeters[0].From);
  EXPECT_FLOAT_EQ(0.6f, scene.FireballMeters[0].To);
  EXPECT_TRUE(presentation.Events.empty()) << "nothing earned, nothing flies";
}

TEST_F(EarnedBonusesTest, OnlyLongEnoughChainsFillTheBombMeter) {
  GameplaySettings.BombChain.Values = {6};
  // The minimum is inclusive, and a chain that reaches it counts with its whole length, not just
  // the part above it.
  const std::pair<int, int> cases[] = {{5, 0}, {6, 6}, {9, 9}};
  for (auto [length, counted] : cases) {
    SCOPED_TRACE(length);
    Build(FullField);
    CurrentLevel.BombMeter = 10;
    MarkChain(length);
    AddToBombMeter(field());
    EXPECT_EQ(10 + counted, CurrentLevel.BombMeter);
    EXPECT_EQ(counted, CurrentLevel.LastBombCount);
  }
}

TEST_F(EarnedBonusesTest, TheChainsEndCellGetsTheFirstBonusAndTheRestGoToFreeChips) {
  Build({"1 1 1j", "2 a 2", "3 3p 3"});
  field().Head = {0, 1};
  BonusCounts counts{};
  counts[RowLineBonus] = 1;
  counts[Bomb3x3Bonus] = 3;
  PlaceEarnedBonuses(field(), 0.0f, counts);
  ASSERT_EQ(4u, effects.Launched.size());
  EXPECT_EQ((Cell{0, 1}), effects.Launched[0].Target);
  EXPECT_EQ(RowLineBonus, effects.Launched[0].Kind);
  // Nothing has landed yet, so BonusKind still shows what the cell held before the launch; a
  // flight to {0, 2} or {2, 1} would fail here.
  for (const auto& flight : effects.Launched) {
    EXPECT_EQ(NoBonus, field().At(flight.Target).BonusKind) << "no chip gets a second bonus";
  }
}

TEST_F(EarnedBonusesTest, WildcardsAreNotWastedOnWildcards) {
  Build({"a a 1j"});
  BonusCounts counts{};
  counts[WildcardSlot] = 2;
  PlaceEarnedBonuses(field(), 0.0f, counts);
  EXPECT_TRUE(effects.Launched.empty()) << "the only free chips are wildcards";
  EXPECT_EQ(std::vector<std::string>({"sound bonus_fly.ogg after 0"}), presentation.Events) << "the sound plays all the same";
}

TEST_F(EarnedBonusesTest, FlightsLandOneAfterAnotherAndChipsInTheAirAreNotTargetsAgain) {
  GameplaySettings.BombBonus.Values = {5};
  Build({"1 1 1", "2 2 2"});
  LaunchEarnedBonus(field(), 100.0f, {0, 0}, Bomb3x3Bonus);
  LaunchEarnedBonus(field(), 100.0f, {1, 2}, WildcardSlot);
  EXPECT_FLOAT_EQ(550.0f, effects.Launched[0].TimeLeftMs);
  EXPECT_FLOAT_EQ(550.0f + 3 * 20.0f, effects.Launched[1].TimeLeftMs);
  std::vector<Cell> targets;
  FreeTargets(field(), targets);
  EXPECT_EQ(4u, targets.size());
  // The delay comes on top of the flight time: the first lands at 100 + 550 = 650 ms, the second
  // at 100 + 610 = 710. Frames of 16 ms carry this run to 672, between the two, and the next four
  // frames reach 736.
  Run(100.0f + 560.0f);
  ExpectField({"1p 1 1", "2 2 2"});
  EXPECT_TRUE(field().Reanalyse);
  Run(64.0f);
  ExpectField({"1p 1 1", "2 2 a"});
  EXPECT_EQ(2, static_cast<int>(std::count(presentation.Events.begin(), presentation.Events.end(), "sound bonus_field.ogg")));
}

TEST_F(EarnedBonusesTest, StartBonusesComeFromTheBoostersUnderTheGoalsWithRefill) {
  // The expected two wildcards and one bomb are the list entries at index 1, the number given
  // after each list.
  GameplaySettings.WildcardAtStart = {{0, 2}, 1};
  GameplaySettings.BombAtStart = {{0, 1}, 1};
  GameplaySettings.BombBonus.Values = {8};
  Build(FullField);
  ApplyStartBonuses(field());
  EXPECT_EQ(2, Launched(WildcardSlot));
  EXPECT_EQ(1, Launched(Bomb5x5Bonus));

  effects.Launched.clear();
  CurrentLevel.Mode = ClearChipsGoal;
  ApplyStartBonuses(field());
  EXPECT_TRUE(effects.Launched.empty());
}

TEST_F(EarnedBonusesTest, ARemovalEndsWithItsEarnedBonusOnTheField) {
  GameplaySettings.LightningBonus.Values = {3};
  GameplaySettings.TilesPerLightning.Values = {3};
  Build({"1 1 1", "2 2 3", "3 4 4"});
  field().State = Play;
  Drag({{0, 0}, {0, 1}, {0, 2}});
  Run(300.0f + 350.0f + 600.0f);
  int lightnings = 0;
  for (const Tile& tile : field().Grid) lightnings += tile.BonusKind == CrossLinesBonus;
  EXPECT_EQ(1, lightnings);
  EXPECT_EQ(CrossLinesBonus, field().At({0, 2}).BonusKind) << "the chain ended there";
}

// A timed level ends with a fall of its own when the time runs out in play: that fall follows no
// removal, so the chain before it must not earn its bonuses a second time.
TEST_F(EarnedBonusesTest, TheFallWhenTimeRunsOutEarnsNothingAgain) {
  struct Case {
    const char* Label;
    int Kind;  // earned by the one chain
  };
  const Case cases[] = {
      {"a wildcard for passing the wildcard score", WildcardSlot},
      {"a fireball for a full bomb meter", Bomb3x3Bonus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Without this reset the wildcard case's threshold would stay in force during the fireball
    // case. It also wipes the scoring values from SetUp, so the next two lines put them back.
    GameplaySettings = GameplaySettingsTable();
    GameplaySettings.ScorePerTile.Values = {PointsPerChip};
    GameplaySettings.SelectedTilesMultiplier = {1.0f};
    if (c.Kind == WildcardSlot) {
      GameplaySettings.ScorePerWildcard.Values = {3 * PointsPerChip};
    } else {
      GameplaySettings.BombBonus.Values = {Bomb3x3Bonus};
      GameplaySettings.TilesPerBomb.Values = {3};
      GameplaySettings.BombChain.Values = {3};
    }
    CurrentLevel.FullMoves = 0;
    CurrentLevel.FullTime = 60.0f;
    effects.Launched.clear();
    Build({"1 1 1 2 2 2", "3 4 5 3 4 5", "4 5 3 4 5 3"});
    field().SetState(Play);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    Run(300.0f + 352.0f + 1000.0f);
    ASSERT_EQ(Play, field().State);
    ASSERT_EQ(1, Launched(c.Kind));
    // The chain's score and bomb count are still those of the last removal, which is what a second
    // award would be computed from. The launches were not cleared after the drag, so a count of 1
    // means this frame added none.
    CurrentLevel.Elapsed = CurrentLevel.FullTime;
    Run(16.0f);
    EXPECT_EQ(1, Launched(c.Kind));
  }
}

}  // namespace
