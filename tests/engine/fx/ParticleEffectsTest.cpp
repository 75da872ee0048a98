/*
 * Runs particle effects from spawn to end against a kit parsed from an in-memory text. The tests
 * drive FXHostInstance with fixed 10 ms frames, so lifetimes can be counted in whole updates. An
 * effect in ActiveFX points at an emitter that belongs to the kit, and the two end separately: an
 * effect can outlive its particles, and particles can outlive their effect. The Held flag keeps an
 * emitter with its effect, and the last tests check when an emitter may be handed out again.
 */
#include "engine/fx/ParticleEffects.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/BezierSplineFX.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/PSFX.h"
#include "engine/fx/particles/ParticleManager.h"

namespace {

// "burst" throws five particles at once that live 100 ms; "stream" emits one every 10 ms for ever.
constexpr const char* EffectFile = R"(
<Emitter>
{
   Name = burst
   Count = 5
   Life = 100
   Speed = 100
   Spread = 0
}
<Emitter>
{
   Name = stream
   Rate = 100
   Count = 10
   Loop = 1
   Life = 50
}
)";

class ParticleEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    FXHostInstance->Particles = std::make_unique<ParticleManager>();
    ASSERT_TRUE(FXHostInstance->Particles->OpenFromMemory(EffectFile));
  }

  // FrameDeltaMs is a global, so the length set here stays in force for later updates until
  // something sets it again.
  void Frames(int count, float deltaMs = 10) {
    FrameDeltaMs = deltaMs;
    for (int i = 0; i < count; ++i) FXHostInstance->Update();
  }

  size_t EmitterCount() const { return FXHostInstance->Particles->Emitters().size(); }
  // Returned by reference so that a test can add an effect it built itself or clear the list.
  std::vector<std::unique_ptr<FXBase>>& Active() { return FXHostInstance->ActiveFX; }
};

}  // namespace

TEST_F(ParticleEffectsTest, SpawnStartsAnEmitterOnTheEffectsLayerAtThePosition) {
  PSFX* effect = SpawnParticles(500, 3, {40, 60}, "burst", 0.5f);
  ASSERT_NE(nullptr, effect);
  ASSERT_NE(nullptr, effect->Emitter);
  EXPECT_TRUE(effect->Emitter->IsRunning());
  EXPECT_EQ(3, effect->Emitter->Layer);
  EXPECT_EQ(40, effect->Emitter->Position.x);
  EXPECT_EQ(60, effect->Emitter->Position.y);
  EXPECT_EQ(0.5f, effect->Emitter->Scale);
  EXPECT_EQ(1u, Active().size());
}

TEST_F(ParticleEffectsTest, NoEmitterMeansNothingIsShown) {
  EXPECT_EQ(nullptr, SpawnParticles(500, 3, {}, "no such emitter", 1));
  FXHostInstance->Particles.reset();
  EXPECT_EQ(nullptr, SpawnParticles(500, 3, {}, "burst", 1)) << "no particle kit";
  EXPECT_EQ(nullptr, AcquireEmitter("burst"));
  EXPECT_TRUE(Active().empty());
  StopAllEmitters();
}

TEST_F(ParticleEffectsTest, EffectWithoutDurationLastsUntilItsEmitterIsIdle) {
  // A duration of 0 sets no time limit; the effect then ends with its emitter.
  SpawnParticles(0, 3, {}, "burst", 1);
  // The burst appears in the first frame with age 0, so after ten frames its particles are 90 ms
  // old and have one more frame to live.
  Frames(10);
  EXPECT_EQ(1u, Active().size()) << "particles still flying after 100 ms";
  Frames(2);
  EXPECT_TRUE(Active().empty());
}

TEST_F(ParticleEffectsTest, EffectWithDurationEndsOnTimeWhileParticlesFadeOut) {
  PSFX* effect = SpawnParticles(50, 3, {}, "stream", 1);
  // The effect is destroyed when it ends, so the pointer to the kit's emitter is taken out
  // beforehand.
  ParticleEmitter* emitter = effect->Emitter;
  // Six frames make 60 ms, past the 50 ms duration but too soon for the latest particles to have
  // died.
  Frames(6);
  EXPECT_TRUE(Active().empty());
  EXPECT_TRUE(emitter->IsInterrupted()) << "the effect's end only interrupts";
  EXPECT_FALSE(emitter->Particles().empty());
  EXPECT_FALSE(emitter->Held);
  Frames(6);
  EXPECT_TRUE(emitter->IsIdle()) << "idle once the last particle died";
}

TEST_F(ParticleEffectsTest, TwoSpawnsInOneFrameGetTwoEmittersAndFinishedOnesAreReused) {
  PSFX* first = SpawnParticles(20, 3, {}, "stream", 1);
  PSFX* second = SpawnParticles(20, 3, {}, "stream", 1);
  EXPECT_NE(first->Emitter, second->Emitter);
  // The count is burst, stream and the copy of stream that the second spawn needed.
  EXPECT_EQ(3u, EmitterCount()) << "one duplicate made";
  Frames(3);
  ASSERT_TRUE(Active().empty());
  // Only 30 ms have passed and stream particles live 50 ms, so reuse doesn't wait for an
  // interrupted emitter to become idle.
  SpawnParticles(20, 3, {}, "stream", 1);
  SpawnParticles(20, 3, {}, "stream", 1);
  EXPECT_EQ(3u, EmitterCount()) << "the two interrupted emitters are taken again";
}

TEST_F(ParticleEffectsTest, EmitterOfALiveEffectIsNeverHandedOutAgain) {
  PSFX* moving = SpawnParticles(1000, 3, {}, "burst", 1);
  // The burst is gone after eleven frames, while 120 ms of the effect's 1000 ms have passed.
  Frames(12);
  ASSERT_TRUE(moving->Emitter->IsIdle()) << "its particles are gone, the effect lives on";
  PSFX* other = SpawnParticles(1000, 3, {}, "burst", 1);
  EXPECT_NE(moving->Emitter, other->Emitter);
  // Stopping makes both emitters idle, yet their effects still hold them, so the third spawn must
  // get another one.
  StopAllEmitters();
  PSFX* third = SpawnParticles(1000, 3, {}, "burst", 1);
  EXPECT_NE(moving->Emitter, third->Emitter);
  EXPECT_NE(other->Emitter, third->Emitter);
}

TEST_F(ParticleEffectsTest, StopAllEmittersEndsParticlesButNotEffects) {
  SpawnParticles(1000, 3, {}, "stream", 1);
  Frames(2);
  StopAllEmitters();
  for (const auto& emitter : FXHostInstance->Particles->Emitters()) {
    EXPECT_TRUE(emitter->IsIdle());
    EXPECT_TRUE(emitter->Particles().empty());
  }
  EXPECT_EQ(1u, Active().size());
}

TEST_F(ParticleEffectsTest, SplineEffectTakesItsEmitterAlongThePath) {
  struct Case {
    float DurationMs;
    int Frames;
    float ExpectedX;
    const char* Label;
  };
  const Case cases[] = {
      {100, 5, 50, "half-way after half its time"},
      {0, 1, 99.99f, "without duration it stays at the path's end"},
  };
  for (const Case& c : cases) {
    auto effect = std::make_unique<BezierSplineFX>();
    effect->Points = {{0, 0}, {100, 0}};
    // The control points are worked out from Points, so the path has to be set first.
    effect->BuildControlPoints();
    effect->TimeLeft = effect->Duration = c.DurationMs;
    effect->Start(1, AcquireEmitter("stream"), effect->Points[0]);
    // The next line moves the effect away, so its emitter is read here.
    ParticleEmitter* emitter = effect->Emitter;
    Active().push_back(std::move(effect));
    Frames(c.Frames);
    // The tolerance is tight enough to tell the expected 99.99 from a full 100.
    EXPECT_NEAR(c.ExpectedX, emitter->Position.x, 1e-3f) << c.Label;
    Active().clear();
  }
}
