#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class FX;
class ParticleEmitter;
class PSFX;
class Texture;

// Operations on the effects and the particle kit of the one effect host (FXHostInstance).

// Loads the particle effects file into a new particle kit, its textures through
// LoadParticleTexture. Without the file, or with one holding no emitter, no effect ever finds an
// emitter.
void InitParticles(const std::string& fileName);
// Program end: every emitter stopped, every effect deleted, the kit dropped.
void ShutdownFX();

// An emitter of that name for a new effect: an idle one when there is, else a duplicate of the
// first, in random mode. Null without a particle kit or for an unknown name.
ParticleEmitter* AcquireEmitter(const std::string& name);

// A particle effect of durationMs on the layer, started and running; 0 lasts until its emitter
// turns idle. Null, and nothing shown, when no emitter of that name can be had.
PSFX* SpawnParticles(float durationMs, int layer, const Point& position, const std::string& emitterName,
                     float scale);

// Ends every particle effect at once; the effects themselves live on until they finish.
void StopAllEmitters();

// A textured quad flying along a spline through the path on layer 2, turning and scaling from the
// first values to the second over durationMs, with the named emitter along when there is one.
FX* SpawnPathFX(float durationMs, const std::vector<Point>& path, const Point& size, Texture* texture,
                const Rect& uv, const std::string& emitterName, float angleFrom, float angleTo, float scaleFrom,
                float scaleTo);
