/*
 * Drives bonus flights frame by frame and checks when a landing changes the field. A spawn call
 * plays its sound and hands a flight to the effects host, straight into ActiveFX or, with a delay,
 * into DelayedFX first. EffectsFrame moves time on, and the tile, Reanalyse and the landing sound
 * change once the host removes the finished flight, one frame after its time runs out. Flights are
 * tied to the field they were spawned for, so replacing the field drops them.
 */
#include "game/play/BonusFX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/field/EarnedBonuses.h"
#include "game/play/FieldPresentation.h"
#include "tests/game/play/EffectsFixture.h"

namespace {

class BonusFXTest : public EffectsFixture {
 protected:
  // Sounds share the Events log with other entries and carry the prefix "sound ", so the name
  // alone would not match.
  bool Heard(const std::string& sound) const {
    const std::vector<std::string>& events = presentation.Events;
    return std::find(events.begin(), events.end(), "sound " + sound) != events.end();
  }

  // Searches from the newest effect back, because ActiveFX also holds effects of other types,
  // which the cast skips. Gives null while a flight still waits in DelayedFX. The host owns the
  // result, so read it before running the frames in which it lands.
  static const BonusFX* LastFlight() {
    for (auto effect = GameFXHostInstance.ActiveFX.rbegin(); effect != GameFXHostInstance.ActiveFX.rend(); ++effect) {
      if (const BonusFX* flight = dynamic_cast<const BonusFX*>(effect->get())) return flight;
    }
    return nullptr;
  }
};

TEST_F(BonusFXTest, ATileIsUnchangedUntilItsFlightLands) {
  Build({"1 2 3 4 5 6"});
  SpawnWildcardBonusFX(field(), {0, 0}, 550, 0);
  SpawnFireballBonusFX(field(), {0, 1}, Bomb3x3Bonus, 550, 0);
  // 11 frames of 50 ms use up exactly the 550 ms; the twelfth, below, is the one that lands both
  // flights.
  for (int frame = 0; frame < 11; ++frame) EffectsFrame(50);
  EXPECT_EQ(0, field().At({0, 0}).ChipKind) << "550 ms have passed, but the host has not deleted the flight yet";
  EXPECT_EQ(NoBonus, field().At({0, 1}).BonusKind);
  EXPECT_FALSE(field().Reanalyse);
  EffectsFrame(50);
  EXPECT_EQ(WildcardChip, field().At({0, 0}).ChipKind) << "kind 9 makes the chip a wildcard";
  EXPECT_EQ(Bomb3x3Bonus, field().At({0, 1}).BonusKind) << "kind 5 puts that bonus on it";
  EXPECT_FLOAT_EQ(0.0f, field().At({0, 1}).Phase) << "its overlay's animation starts from the beginning";
  EXPECT_TRUE(field().Reanalyse);
  EXPECT_TRUE(Heard("bonus_field.ogg"));
  EXPECT_FALSE(GameFXHostInstance.HasBonusFXInFlight(field()));
}

TEST_F(BonusFXTest, OfTwoFlightsToOneChipTheOneLandingLaterWins) {
  Build({"1 2 3"});
  SpawnFireballBonusFX(field(), {0, 0}, Bomb3x3Bonus, 600, 0);
  SpawnFireballBonusFX(field(), {0, 0}, Bomb5x5Bonus, 300, 0);
  // 8 frames make 400 ms, past the 300 ms flight but short of the 600 ms one. The next 8 reach 800
  // ms, when the longer flight overwrites the bonus although it was spawned first.
  for (int frame = 0; frame < 8; ++frame) EffectsFrame(50);
  EXPECT_EQ(Bomb5x5Bonus, field().At({0, 0}).BonusKind) << "the shorter flight landed first";
  for (int frame = 0; frame < 8; ++frame) EffectsFrame(50);
  EXPECT_EQ(Bomb3x3Bonus, field().At({0, 0}).BonusKind);
}

TEST_F(BonusFXTest, AFlightWhoseFieldWasReplacedLandsNothing) {
  Build({"1 2 3"});
  SpawnWildcardBonusFX(field(), {0, 0}, 300, 0);
  // The 200 ms delay keeps this flight in DelayedFX while the first is already in ActiveFX, so
  // both lists are tested against the new field.
  SpawnFireballBonusFX(field(), {0, 1}, Bomb3x3Bonus, 300, 200);
  // The level is opened again: a new field in the old one's place.
  Build({"4 5 6"});
  presentation.Events.clear();
  EXPECT_FALSE(GameFXHostInstance.HasBonusFXInFlight(field()));
  EffectsFrame(50);
  EXPECT_TRUE(GameFXHostInstance.ActiveFX.empty()) << "the flights went with their field";
  EXPECT_TRUE(GameFXHostInstance.DelayedFX.empty()) << "the waiting one too";
  // 1000 ms is well past the latest possible landing, at 200 + 300 = 500 ms, so a flight that
  // survived would show on the new tiles.
  for (int frame = 0; frame < 20; ++frame) EffectsFrame(50);
  // Chip kinds count from 0, so the "4" in the new row is kind 3.
  EXPECT_EQ(3, field().At({0, 0}).ChipKind);
  EXPECT_EQ(NoBonus, field().At({0, 1}).BonusKind);
  EXPECT_FALSE(field().Reanalyse);
  EXPECT_FALSE(Heard("bonus_field.ogg"));
}

TEST_F(BonusFXTest, AFireballSoundsAtOnceAndFliesAfterItsDelay) {
  Build({"1 2 3"});
  SpawnFireballBonusFX(field(), {0, 0}, Bomb3x3Bonus, 550, 200);
  EXPECT_EQ((std::vector<std::string>{"bonus_full.ogg"}), SoundsPlayed());
  EXPECT_EQ(nullptr, LastFlight()) << "waiting";
  ASSERT_EQ(1u, GameFXHostInstance.DelayedFX.size());
  EXPECT_TRUE(GameFXHostInstance.HasBonusFXInFlight(field()));
  // 4 frames of 50 ms use up the 200 ms delay. The flight starts in the last of them with its full
  // 550 ms left.
  for (int frame = 0; frame < 4; ++frame) EffectsFrame(50);
  const BonusFX* flight = LastFlight();
  ASSERT_TRUE(flight) << "started after 200 ms";
  EXPECT_FLOAT_EQ(550.0f, flight->TimeLeft) << "not moved yet";
  // From the bomb meter (the field's centre until the HUD places it) to the cell, bending through
  // a point halfway between the centre and the middle of the way.
  ASSERT_EQ(3u, flight->Points.size());
  // The field's centre is at 312 and the cell's at 39, half of 78. The middle of the way is (312 +
  // 39) / 2 = 175.5, and halfway from there back to the centre is 243.75.
  EXPECT_FLOAT_EQ(312.0f, flight->Points[0].x);
  EXPECT_FLOAT_EQ(243.75f, flight->Points[1].x);
  EXPECT_FLOAT_EQ(243.75f, flight->Points[1].y);
  EXPECT_FLOAT_EQ(39.0f, flight->Points[2].x);
  EXPECT_EQ(5, flight->Layer);
  EXPECT_FLOAT_EQ(flight->AngleFrom, flight->AngleTo) << "a fireball does not turn";
  ASSERT_TRUE(flight->Emitter) << "its fire";
  EXPECT_EQ("Bonus Fire", flight->Emitter->Name());
  EXPECT_FLOAT_EQ(0.25f, flight->Emitter->Scale) << "half the size of a 156-pixel cell's, at 78";
  EXPECT_EQ(NoBonus, field().At({0, 0}).BonusKind);
  // 600 ms: 11 frames for the flight's 550 ms and one more for the landing.
  for (int frame = 0; frame < 12; ++frame) EffectsFrame(50);
  EXPECT_EQ(Bomb3x3Bonus, field().At({0, 0}).BonusKind);
}

TEST_F(BonusFXTest, LightningAndWildcardFlightsTurnAndShowWhatTheyBring) {
  Build({"1 2 3"});
  // Takes a starting point instead of a duration and delay: the flight leaves from {624, 312} and
  // lasts 550 ms.
  SpawnLightningBonusFX(field(), {0, 2}, ColumnLineBonus, {624, 312});
  const BonusFX* lightning = LastFlight();
  ASSERT_TRUE(lightning);
  EXPECT_FLOAT_EQ(550.0f, lightning->Duration);
  EXPECT_FLOAT_EQ(624.0f, lightning->Points[0].x);
  EXPECT_FLOAT_EQ(360.0f, lightning->AngleTo);
  EXPECT_EQ(nullptr, lightning->Texture) << "only its sparks show";
  EXPECT_EQ("ElectricFlying", lightning->Emitter->Name());
  EXPECT_FLOAT_EQ(0.375f, lightning->Emitter->Scale);
  EXPECT_EQ((std::vector<std::string>{"bonus_full.ogg"}), SoundsPlayed());

  SoundHostInstance.Update(100);  // past the sound's repeat guard
  SpawnWildcardBonusFX(field(), {0, 1}, 570, 0);
  const BonusFX* wildcard = LastFlight();
  EXPECT_EQ(WildcardSlot, wildcard->Kind);
  EXPECT_EQ("bonus9.png", NameOf(wildcard->Texture));
  EXPECT_EQ(WholeImage, wildcard->UV) << "its one frame";
  EXPECT_FLOAT_EQ(360.0f, wildcard->AngleTo);
  EXPECT_EQ("Bonus Wildcard", wildcard->Emitter->Name());
  EXPECT_EQ((std::vector<std::string>{"bonus_full.ogg", "bonus_full.ogg"}), SoundsPlayed());
}

TEST_F(BonusFXTest, EarnedBonusesFlyThroughTheGamesHostAndLandOnTheField) {
  InstallGameEffects();
  Build({"1 1 1 4 5 6", "2 3 4 5 6 1"});
  BonusCounts counts{};
  counts[Bomb3x3Bonus] = 2;
  PlaceEarnedBonuses(field(), 0, counts);
  // The test does not know which chips were picked, so it asks the host for the cells its flights
  // are heading to.
  std::vector<Cell> targets;
  GameFXHostInstance.CollectBonusFXTargets(field(), targets);
  ASSERT_EQ(2u, targets.size());
  std::vector<Cell> free;
  FreeTargets(field(), free);
  // 12 chips less the 2 targets leave 10. This keeps a later bonus from being sent to a chip that
  // is already taken.
  EXPECT_EQ(10u, free.size()) << "chips a flight is on its way to are not free";
  PlayFor(1000);
  for (Cell target : targets) EXPECT_EQ(Bomb3x3Bonus, field().At(target).BonusKind);
  EXPECT_FALSE(GameFXHostInstance.HasBonusFXInFlight(field()));
}

}  // namespace
