#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fx/particles/ParticleEmitter.h"
#include "engine/platform/RandomGenerator.h"

// The particle kit: every emitter of the loaded effect files and their duplicates. Its random
// numbers are its own, so what effects do never changes the game's random sequence.
class ParticleManager {
 public:
  // Loads every emitter of an effect file's text (ReadParticleEffects); false when it has none.
  bool OpenFromMemory(const std::string& text);

  // The first emitter of exactly that name, or null.
  ParticleEmitter* FindEmitter(const std::string& name);
  // The first emitter of that name that is neither running nor held by an effect, or null.
  ParticleEmitter* FindIdleEmitter(const std::string& name);
  // A new idle emitter with the template's settings and layer, kept with the others.
  ParticleEmitter& DuplicateEmitter(const ParticleEmitter& original);
  void SetRandomMode(ParticleEmitter& emitter, bool on);

  // Every emitter idle, every particle gone.
  void StopAllEmitters();
  // Advances every emitter by milliseconds of frame time.
  void Update(float deltaMs);

  const std::vector<std::unique_ptr<ParticleEmitter>>& Emitters() const { return AllEmitters; }

 private:
  std::uint32_t NextSeed();

  std::vector<std::unique_ptr<ParticleEmitter>> AllEmitters;
  RandomGenerator Random;
};
