/*
 * Loads the particle effects by passing the file name to InitParticles.
 */
#include "game/state/StartupHooks.h"

#include "engine/fx/ParticleEffects.h"

void StartupHooks::LoadGameFXResources(const std::string& particleFileName) { InitParticles(particleFileName); }
