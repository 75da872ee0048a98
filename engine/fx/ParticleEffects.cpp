#include "engine/fx/ParticleEffects.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/PSFX.h"

ParticleEmitter* AcquireEmitter(const std::string& name) {
  ParticleManager* particles = FXHostInstance->Particles.get();
  if (!particles) return nullptr;
  ParticleEmitter* emitter = particles->FindIdleEmitter(name);
  if (!emitter) {
    ParticleEmitter* original = particles->FindEmitter(name);
    if (!original) return nullptr;
    emitter = &particles->DuplicateEmitter(*original);
  }
  particles->SetRandomMode(*emitter, true);
  return emitter;
}

PSFX* SpawnParticles(float durationMs, int layer, const Point& position, const std::string& emitterName,
                     float scale) {
  ParticleEmitter* emitter = AcquireEmitter(emitterName);
  if (!emitter) return nullptr;
  auto effect = std::make_unique<PSFX>();
  effect->TimeLeft = effect->Duration = durationMs;
  effect->Layer = layer;
  effect->Start(scale, emitter, position);
  PSFX* started = effect.get();
  FXHostInstance->ActiveFX.push_back(std::move(effect));
  started->OnStarted();
  return started;
}

void StopAllEmitters() {
  if (ParticleManager* particles = FXHostInstance->Particles.get()) particles->StopAllEmitters();
}
