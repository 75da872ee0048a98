/*
 * Simulates one emitter as a small state machine over a list of live particles. Update ages and
 * moves the particles, then checks whether the cycle has ended, then emits, so a new particle
 * first moves in the following update. EmittedThisCycle and EmissionDebt carry the cycle's
 * progress between frames, and Restart resets both.
 */
#include "engine/fx/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float MsPerSecond = 1000;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleEmitterSettings> settings, std::uint32_t seed)
    : Template(std::move(settings)), Seed(seed) {
  // The settings pointer has been moved from by now, so the body reads Template, which must not be
  // null.
  Direction = Radians(Template->Direction);
  Random.Seed(Seed);
}

void ParticleEmitter::Stop() {
  Status = State::Idle;
  Flying.clear();
}

void ParticleEmitter::Restart() {
  Status = State::Running;
  EmittedThisCycle = 0;
  // The first particle of a stream leaves at once rather than after one gap of the rate.
  EmissionDebt = 1;
  // Overwrites a Direction set from outside, so callers set theirs after Restart. Position and
  // Scale are kept.
  Direction = Radians(Template->Direction);
  if (!RandomMode) Random.Seed(Seed);
}

void ParticleEmitter::Interrupt() {
  if (Status == State::Running) Status = State::Interrupted;
}

void ParticleEmitter::SetRandomMode(bool on, std::uint32_t seed) {
  RandomMode = on;
  // Turning the mode off ignores the seed given here; the next Restart goes back to the emitter's
  // own.
  if (on) Random.Seed(seed);
}

void ParticleEmitter::Update(float deltaMs) {
  if (Status == State::Idle) return;
  MoveParticles(deltaMs);
  // Before emitting, so that a looping burst goes off again in the frame its last particle died.
  EndCycleWhenDone();
  Emit(deltaMs);
}

void ParticleEmitter::MoveParticles(float deltaMs) {
  std::erase_if(Flying, [deltaMs](Particle& particle) {
    particle.AgeMs += deltaMs;
    return particle.AgeMs >= particle.LifeMs;
  });
  float seconds = deltaMs / MsPerSecond;
  for (Particle& particle : Flying) {
    particle.Velocity.x += Template->Gravity.x * particle.Scale * seconds;
    particle.Velocity.y += Template->Gravity.y * particle.Scale * seconds;
    particle.Position.x += particle.Velocity.x * seconds;
    particle.Position.y += particle.Velocity.y * seconds;
  }
}

void ParticleEmitter::Emit(float deltaMs) {
  if (Status != State::Running) return;
  if (Template->Rate <= 0) {
    while (EmittedThisCycle < Template->Count) EmitOne();
    return;
  }
  // The fraction left over carries on: at rate 60 and 16 ms a frame adds 0.96, so the first frame
  // reaches 1.96, emits one and keeps 0.96.
  EmissionDebt += Template->Rate * deltaMs / MsPerSecond;
  while (EmissionDebt >= 1 && EmittedThisCycle < Template->Count) {
    EmitOne();
    EmissionDebt -= 1;
  }
}

void ParticleEmitter::EmitOne() {
  const ParticleEmitterSettings& settings = *Template;
  // A draw of 0.5 gives the direction itself, and 0 lies half the spread to one side. The order of
  // the three draws here is part of what a replay repeats.
  float angle = Direction + Radians(settings.Spread) * (Random.NextUnit() - 0.5f);
  float speed = std::lerp(settings.SpeedMin, settings.SpeedMax, Random.NextUnit()) * Scale;
  Particle particle;
  particle.Position = Position;
  particle.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  particle.LifeMs = std::lerp(settings.LifeMin, settings.LifeMax, Random.NextUnit());
  particle.Scale = Scale;
  Flying.push_back(particle);
  ++EmittedThisCycle;
}

void ParticleEmitter::EndCycleWhenDone() {
  if (!Flying.empty()) return;
  if (Status == State::Interrupted) {
    Status = State::Idle;
    return;
  }
  // No particle in flight is not enough: a slow stream has gaps between one death and the next
  // birth.
  if (EmittedThisCycle < Template->Count) return;
  if (!Template->Loop) {
    Status = State::Idle;
    return;
  }
  // The random sequence is not reseeded, so the cycles of one run may differ.
  EmittedThisCycle = 0;
  EmissionDebt = 1;
}
