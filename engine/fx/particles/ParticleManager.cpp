#include "engine/fx/particles/ParticleManager.h"

#include "engine/fx/particles/ParticleEffectReader.h"

bool ParticleManager::OpenFromMemory(const std::string& text) {
  std::vector<ParticleEmitterSettings> effects = ReadParticleEffects(text);
  for (ParticleEmitterSettings& settings : effects) {
    auto shared = std::make_shared<const ParticleEmitterSettings>(std::move(settings));
    AllEmitters.push_back(std::make_unique<ParticleEmitter>(std::move(shared), NextSeed()));
  }
  return !effects.empty();
}

ParticleEmitter* ParticleManager::FindEmitter(const std::string& name) {
  for (auto& emitter : AllEmitters) {
    if (emitter->Name() == name) return emitter.get();
  }
  return nullptr;
}

ParticleEmitter* ParticleManager::FindIdleEmitter(const std::string& name) {
  for (auto& emitter : AllEmitters) {
    if (emitter->Name() == name && !emitter->IsRunning() && !emitter->Held) return emitter.get();
  }
  return nullptr;
}

ParticleEmitter& ParticleManager::DuplicateEmitter(const ParticleEmitter& original) {
  auto settings = std::make_shared<const ParticleEmitterSettings>(original.Settings());
  auto& duplicate = AllEmitters.emplace_back(std::make_unique<ParticleEmitter>(std::move(settings), NextSeed()));
  duplicate->Layer = original.Layer;
  return *duplicate;
}

void ParticleManager::SetRandomMode(ParticleEmitter& emitter, bool on) { emitter.SetRandomMode(on, NextSeed()); }

void ParticleManager::StopAllEmitters() {
  for (auto& emitter : AllEmitters) emitter->Stop();
}

void ParticleManager::Update(float deltaMs) {
  for (auto& emitter : AllEmitters) emitter->Update(deltaMs);
}

std::uint32_t ParticleManager::NextSeed() {
  // Two draws, as one only covers fifteen bits.
  auto high = static_cast<std::uint32_t>(Random.Next());
  return (high << 15) | static_cast<std::uint32_t>(Random.Next());
}
