/*
 * Steps a single emitter by hand through its states: idle, running, interrupted and idle again.
 * Restart sets it going, Update emits and ages particles, Interrupt ends emission but lets
 * particles live out, and Stop clears them at once. Fixed lifetimes and frame lengths make the
 * particle counts exact. The last tests cover randomness: runs repeat by default, and the kit
 * leaves the game's own generator alone.
 */
#include "engine/fx/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/particles/ParticleManager.h"

namespace {

// Both ends of the life range are the same, so no random choice affects when a particle dies.
std::shared_ptr<const ParticleEmitterSettings> Settings(float rate, int count, bool loop, float lifeMs) {
  auto settings = std::make_shared<ParticleEmitterSettings>();
  settings->Name = "test";
  settings->Rate = rate;
  settings->Count = count;
  settings->Loop = loop;
  settings->LifeMin = settings->LifeMax = lifeMs;
  return settings;
}

void Advance(ParticleEmitter& emitter, int frames, float deltaMs = 10) {
  for (int i = 0; i < frames; ++i) emitter.Update(deltaMs);
}

}  // namespace

TEST(ParticleEmitterTest, BurstEmitsItsCountAtOnceAndTurnsIdleWhenTheyDie) {
  ParticleEmitter emitter(Settings(0, 7, false, 100), 1);
  EXPECT_TRUE(emitter.IsIdle());
  Advance(emitter, 1);
  EXPECT_TRUE(emitter.Particles().empty()) << "an idle emitter emits nothing";
  emitter.Restart();
  Advance(emitter, 1);
  EXPECT_EQ(7u, emitter.Particles().size());
  // Particles have age 0 in the frame that emits them, so nine more frames bring them to 90 ms and
  // the one after that to their life of 100.
  Advance(emitter, 9);
  EXPECT_TRUE(emitter.IsRunning());
  Advance(emitter, 1);
  EXPECT_TRUE(emitter.Particles().empty());
  EXPECT_TRUE(emitter.IsIdle());
}

TEST(ParticleEmitterTest, StreamEmitsAtItsRate) {
  // A rate of 100 per second means 10 ms between particles. Neither the count of 1000 nor the life
  // of 10 seconds is reached, so nothing but the rate decides the number.
  ParticleEmitter emitter(Settings(100, 1000, false, 10000), 1);
  emitter.Restart();
  Advance(emitter, 10);
  EXPECT_EQ(11u, emitter.Particles().size()) << "one at once, then one every 10 ms";
}

TEST(ParticleEmitterTest, LoopStartsTheNextCycleAndInterruptLetsParticlesLiveOut) {
  ParticleEmitter emitter(Settings(0, 3, true, 50), 1);
  emitter.Restart();
  // The first burst reaches 50 ms in the sixth frame and dies there, and the next burst comes in
  // that same frame, so there are three particles and not six.
  Advance(emitter, 6);
  EXPECT_EQ(3u, emitter.Particles().size()) << "the second burst";
  emitter.Interrupt();
  // Four frames age the second burst to 40 ms; the fifth reaches 50 and ends it.
  Advance(emitter, 4);
  EXPECT_TRUE(emitter.IsInterrupted());
  EXPECT_EQ(3u, emitter.Particles().size()) << "no new particles, the old ones fly on";
  Advance(emitter, 1);
  EXPECT_TRUE(emitter.IsIdle());
}

TEST(ParticleEmitterTest, StopEndsEverythingAtOnce) {
  ParticleEmitter emitter(Settings(0, 3, true, 50), 1);
  emitter.Restart();
  Advance(emitter, 1);
  emitter.Stop();
  EXPECT_TRUE(emitter.IsIdle());
  EXPECT_TRUE(emitter.Particles().empty());
}

TEST(ParticleEmitterTest, ParticlesMoveWithSpeedAndGravityAtTheEmittersScale) {
  // Settings returns a pointer to const, so a copy is made to change the values.
  auto settings = std::make_shared<ParticleEmitterSettings>(*Settings(0, 1, false, 10000));
  settings->SpeedMin = settings->SpeedMax = 100;
  settings->Spread = 0;
  settings->Direction = 90;
  settings->Gravity = {50, 0};
  ParticleEmitter emitter(settings, 1);
  emitter.Restart();
  emitter.Position = {10, 20};
  emitter.Scale = 2;
  // A frame of no length emits the particle where the emitter stands. The single long frame after
  // it then does all the moving.
  Advance(emitter, 1, 0);
  Advance(emitter, 1, 1000);
  ASSERT_EQ(1u, emitter.Particles().size());
  const Particle& particle = emitter.Particles()[0];
  // Speed is updated before position: gravity adds 50 * 2 * 1 = 100 to the speed, and the full 100
  // is moved in that step, giving 10 + 100. The exact formula with one half would give 60.
  EXPECT_NEAR(110, particle.Position.x, 1e-3f) << "gravity 50 at scale 2, over one second";
  EXPECT_NEAR(220, particle.Position.y, 1e-3f) << "downwards at 100 at scale 2";
  EXPECT_EQ(2, particle.Scale);
}

TEST(ParticleEmitterTest, RunsReplayUnlessRandomModeIsOn) {
  auto settings = std::make_shared<ParticleEmitterSettings>(*Settings(0, 5, false, 100));
  settings->SpeedMin = 10;
  settings->SpeedMax = 100;
  ParticleEmitter emitter(settings, 42);
  auto positionsOfARun = [&emitter] {
    emitter.Restart();
    // One frame emits and the second moves, so the positions show the random speeds and
    // directions.
    Advance(emitter, 2);
    std::vector<float> xs;
    for (const Particle& particle : emitter.Particles()) xs.push_back(particle.Position.x);
    emitter.Stop();
    return xs;
  };
  std::vector<float> first = positionsOfARun();
  // A restart has to repeat the same random sequence, even though the first run already used some
  // of it.
  EXPECT_EQ(first, positionsOfARun()) << "without random mode";
  emitter.SetRandomMode(true, 7);
  std::vector<float> random = positionsOfARun();
  EXPECT_NE(first, random);
  EXPECT_NE(random, positionsOfARun()) << "random mode differs on every run";
}

TEST(ParticleEmitterTest, KitNeverDrawsFromTheGamesRandomNumbers) {
  ParticleManager particles;
  ASSERT_TRUE(particles.OpenFromMemory("<Emitter>\n{\n Name = a\n Count = 50\n Speed = 1, 9\n}\n"));
  // A copy taken before the kit does its work. If anything below drew from GameRandom, the two
  // would give different numbers at the end.
  RandomGenerator untouched = GameRandom;
  ParticleEmitter& emitter = particles.DuplicateEmitter(*particles.FindEmitter("a"));
  // Random mode needs a seed for the emitter, and that must not come from the game's generator
  // either.
  particles.SetRandomMode(emitter, true);
  emitter.Restart();
  particles.Update(10);
  EXPECT_EQ(untouched.Next(), GameRandom.Next());
}
