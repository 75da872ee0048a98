#pragma once

#include <memory>
#include <vector>

#include "engine/fx/particles/Particle.h"
#include "engine/fx/particles/ParticleEmitterSettings.h"
#include "engine/platform/RandomGenerator.h"

// One emitter of the particle kit: its settings from the effect file, its place on the screen
// and the particles it has emitted. Emitters belong to the ParticleManager and live until it goes.
class ParticleEmitter {
 public:
  // Idle emits nothing and has no particles; an interrupted emitter emits no more, and its
  // particles live out before it turns idle.
  enum class State { Idle, Running, Interrupted };

  ParticleEmitter(std::shared_ptr<const ParticleEmitterSettings> settings, std::uint32_t seed);

  const ParticleEmitterSettings& Settings() const { return *Template; }
  const std::string& Name() const { return Template->Name; }
  State CurrentState() const { return Status; }
  bool IsRunning() const { return Status == State::Running; }
  bool IsIdle() const { return Status == State::Idle; }
  bool IsInterrupted() const { return Status == State::Interrupted; }

  // Idle at once, every particle gone.
  void Stop();
  // Running from the beginning of its first cycle. Particles of an earlier run keep flying.
  void Restart();
  // Stops emitting; the emitter turns idle once its last particle has died.
  void Interrupt();
  // Random mode makes every run look different; without it each run replays the same particles.
  void SetRandomMode(bool on, std::uint32_t seed);

  // Advances the particles and emits new ones, by milliseconds of frame time.
  void Update(float deltaMs);

  const std::vector<Particle>& Particles() const { return Flying; }

  Point Position;
  // Multiplies sizes, speeds and gravity of particles emitted from now on.
  float Scale = 1;
  // Radians, clockwise on the screen from the positive x axis.
  float Direction = 0;
  // The effect layer whose pass draws this emitter.
  int Layer = 0;
  // Set while an effect owns the emitter, so that it is never handed to a second one.
  bool Held = false;

 private:
  void MoveParticles(float deltaMs);
  void Emit(float deltaMs);
  void EmitOne();
  void EndCycleWhenDone();

  std::shared_ptr<const ParticleEmitterSettings> Template;
  State Status = State::Idle;
  std::vector<Particle> Flying;
  int EmittedThisCycle = 0;
  float EmissionDebt = 0;
  std::uint32_t Seed;
  bool RandomMode = false;
  RandomGenerator Random;
};
