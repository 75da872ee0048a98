/*
 * Puts the game's effects in place of the recording doubles and mostly calls them through the
 * global seams. The results are read back at the far end: particles, bolts and flights from
 * GameFXHostInstance, sounds from the recording back end. Effects are inspected right after they
 * are spawned, with no frame in between; only the delayed sound needs frames to come due.
 */
#include "game/play/FieldPresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/FX.h"
#include "game/play/GameParticles.h"
#include "game/state/ChipBlinkOffsets.h"
#include "tests/game/play/EffectsFixture.h"

namespace {

// The game's seams for the field and game state, put in place as the start-up does.
class FieldPresentationTest : public EffectsFixture {
 protected:
  // The base set-up comes first: it provides the particle file and the sound back end, and leaves
  // the recording doubles in the seams for InstallGameEffects to replace.
  void SetUp() override {
    EffectsFixture::SetUp();
    InstallGameEffects();
  }

  // EXPECT_EQ does not stop the test, so at(0) is used: on an empty list it throws instead of
  // reading past the end. The host owns the effect, and the reference holds only until the host
  // deletes it.
  static const PSFX& OnlyParticles() {
    std::vector<const PSFX*> particles = ParticleEffects();
    EXPECT_EQ(1u, particles.size());
    return *particles.at(0);
  }
};

TEST_F(FieldPresentationTest, InstallingPutsTheGamesHostAndSeamsInPlace) {
  EXPECT_EQ(&GameFXHostInstance, FXHostInstance);
  EXPECT_EQ(&FieldPresentationInstance, GameFieldEffects);
  EXPECT_EQ(&FieldPresentationInstance, GamePresentation);
}

TEST_F(FieldPresentationTest, SoundsArePlayedThroughTheSoundManagerLoadedFirst) {
  GamePresentation->PlaySound("level_goal.ogg");
  GamePresentation->PlaySoundDelayed("bonus_fly.ogg", 100);
  EXPECT_EQ((std::vector<std::string>{"level_goal.ogg"}), SoundsPlayed());
  // After the first frame 60 of the 100 ms have passed, after the second 120, so the sound starts
  // in the second.
  EffectsFrame(60);
  EffectsFrame(60);
  EXPECT_EQ((std::vector<std::string>{"level_goal.ogg", "bonus_fly.ogg"}), SoundsPlayed())
      << "the delayed one after its delay, although nothing loaded it before";
}

TEST_F(FieldPresentationTest, CellParticlesRunUntilTheirEmitterStopsScaledToTheCell) {
  GamePresentation->SpawnCellParticles("hit_obstacle", {120, 80}, 3);
  const PSFX& hit = OnlyParticles();
  EXPECT_EQ(3, hit.Layer);
  EXPECT_FLOAT_EQ(0.0f, hit.Duration) << "until the emitter goes idle";
  EXPECT_EQ("hit_obstacle", hit.Emitter->Name());
  EXPECT_FLOAT_EQ(120.0f, hit.Emitter->Position.x);
  EXPECT_FLOAT_EQ(0.5f, hit.Emitter->Scale) << "a 78-pixel cell is half of the emitters' 156";
}

TEST_F(FieldPresentationTest, AChipBlinksAtItsSetsOffsetForFiveSeconds) {
  CurrentLevel.Subset = {"2", "1"};
  SetChipBlinkOffsets({39, 39, 60, 18});  // the second pair: (21, -21) from the centre
  GameFieldEffects->SpawnChipBlink({100, 100}, 1);
  const PSFX& shine = OnlyParticles();
  EXPECT_EQ("shine", shine.Emitter->Name());
  EXPECT_EQ(2, shine.Layer);
  EXPECT_FLOAT_EQ(5000.0f, shine.Duration);
  EXPECT_FLOAT_EQ(100.0f, shine.Emitter->Position.x) << "colour 1 is shown with set 1, whose pair is the first";
  // Colour 0 is shown with set 2, so the second pair applies: 100 + 21 = 121 and 100 - 21 = 79.
  // Two effects are alive now, so the newest is taken from the back of the list.
  GameFieldEffects->SpawnChipBlink({100, 100}, 0);
  EXPECT_FLOAT_EQ(121.0f, ParticleEffects().back()->Emitter->Position.x);
  EXPECT_FLOAT_EQ(79.0f, ParticleEffects().back()->Emitter->Position.y);
}

TEST_F(FieldPresentationTest, ABoltTakesTheColourOfItsChipsSet) {
  // Set before the spawn, because the bolt carries its glow colour from then on.
  SpriteRegistryInstance.FindSprite("t_3")->SpriteColor = Color::Red;
  LightningRequest request;
  request.From = {0, 0};
  request.To = {0, 78};
  request.SegmentLength = 19.5f;
  request.Amplitude = 19.5f;
  request.CoreWidth = 3;
  request.GlowWidth = 9;
  request.TintChipKind = 2;
  GameFieldEffects->SpawnLightning(request);
  ASSERT_EQ(1u, GameFXHostInstance.Lightnings.size());
  const LightningBolt& bolt = GameFXHostInstance.Lightnings[0];
  EXPECT_EQ(Color::Red, bolt.GlowColor) << "the colour of colour 2's sprite, t_3";
  // 78 pixels in segments of 19.5 make four segments, hence five points.
  EXPECT_EQ(5, bolt.PointCount);
  EXPECT_FLOAT_EQ(9.0f, bolt.GlowWidth);
}

TEST_F(FieldPresentationTest, TheFieldsIntroFliesThroughTheGamesHost) {
  Build({"1 2"});
  field().SetState(Intro);
  ASSERT_EQ(2u, GameFXHostInstance.ActiveFX.size());
  EXPECT_FLOAT_EQ(1200.0f, GameFXHostInstance.ActiveFX[0]->Duration);
}

TEST_F(FieldPresentationTest, StarsAndFireworksBurstAtTheirPlaces) {
  class StarBar : public HudAnchors {
   public:
    Point StarPosition(int star) override { return {500.0f + 100 * star, 40}; }
  } bar;
  GameHudAnchors = &bar;
  GamePresentation->SpawnFieldStarFX(1);
  const PSFX& star = OnlyParticles();
  EXPECT_EQ("Score Reached Star 1", star.Emitter->Name());
  EXPECT_EQ(5, star.Layer);
  EXPECT_FLOAT_EQ(600.0f, star.Emitter->Position.x);
  EXPECT_FLOAT_EQ(0.5f, star.Emitter->Scale);

  // The burst sits at the rectangle's centre, (10 + 88) / 2 = 49 and (10 + 60) / 2 = 35.
  SpawnInterfaceStarFX(2, {10, 10, 88, 60});
  const PSFX& panelStar = *ParticleEffects().back();
  EXPECT_EQ("interface_star_2", panelStar.Emitter->Name());
  EXPECT_FLOAT_EQ(49.0f, panelStar.Emitter->Position.x);
  EXPECT_FLOAT_EQ(35.0f, panelStar.Emitter->Position.y);
  EXPECT_FLOAT_EQ(0.5f, panelStar.Emitter->Scale) << "78 pixels wide";

  // A fresh generator makes the place predictable. The first draw gives x and the second y, each
  // as a share of 32767: 16838 / 32767 = 0.51387 of the width, 5758 / 32767 = 0.17573 of the
  // height. Another draw before these two would move the burst.
  GameRandom = RandomGenerator();  // 16838, then 5758
  SpawnFireworksFX({100, 200, 300, 400});
  const PSFX& fireworks = *ParticleEffects().back();
  EXPECT_NEAR(100 + 200 * 0.513870f, fireworks.Emitter->Position.x, 1e-3f);
  EXPECT_NEAR(200 + 200 * 0.175725f, fireworks.Emitter->Position.y, 1e-3f);
  EXPECT_FLOAT_EQ(1.5f, fireworks.Emitter->Scale);
}

TEST_F(FieldPresentationTest, StarEffectNamesAreBuiltFromTheirNumbers) {
  EXPECT_EQ("Score Reached Star 2", StarEffectName(2, true));
  EXPECT_EQ("interface_star_3", StarEffectName(3, false));
}

}  // namespace
