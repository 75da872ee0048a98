#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/Point.h"

// How an emitter's particles are blended onto the frame: over it, or added to it (glows).
enum class ParticleBlend { Alpha, Additive };

// One emitter of a particle effect file, as written there. Times are milliseconds, distances
// pixels at scale 1, angles degrees clockwise on the screen from the positive x axis.
struct ParticleEmitterSettings {
  // A cycle emits at most this many: a burst of the billions a damaged file may ask for would take
  // all the memory in one frame.
  static constexpr int MaxCount = 10000;

  std::string Name;
  // File name of the particle image; empty draws untextured squares.
  std::string Texture;
  ParticleBlend Blend = ParticleBlend::Alpha;
  // Particles per second; 0 emits the whole cycle's count at once.
  float Rate = 0;
  // Particles per cycle. A cycle ends once they have all been emitted and have died.
  int Count = 1;
  // A looping emitter starts its next cycle when one ends; otherwise it becomes idle.
  bool Loop = false;
  float LifeMin = 1000;
  float LifeMax = 1000;
  // Pixels per second.
  float SpeedMin = 0;
  float SpeedMax = 0;
  float Direction = 0;
  // The full width of the cone the particles leave in, centred on the direction.
  float Spread = 360;
  // Pixels per second squared.
  Point Gravity;
  // Edge length at birth and at death.
  float SizeFrom = 8;
  float SizeTo = 8;
  // 0xAARRGGBB at birth and at death.
  std::uint32_t ColorFrom = 0xFFFFFFFF;
  std::uint32_t ColorTo = 0xFFFFFFFF;
};
