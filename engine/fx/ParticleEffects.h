#pragma once

#include <string>

#include "engine/graphics/Point.h"

class ParticleEmitter;
class PSFX;

// Operations on the particle kit of the one effect host (FXHostInstance).

// An emitter of that name for a new effect: an idle one when there is, else a duplicate of the
// first, in random mode. Null without a particle kit or for an unknown name.
ParticleEmitter* AcquireEmitter(const std::string& name);

// A particle effect of durationMs on the layer, started and running; 0 lasts until its emitter
// turns idle. Null, and nothing shown, when no emitter of that name can be had.
PSFX* SpawnParticles(float durationMs, int layer, const Point& position, const std::string& emitterName,
                     float scale);

// Ends every particle effect at once; the effects themselves live on until they finish.
void StopAllEmitters();
