#pragma once

#include <string>
#include <vector>

#include "engine/fx/particles/ParticleEmitterSettings.h"

// Reads a particle effect file: descriptor text with one "<Emitter>" block per emitter. Blocks
// without a name are skipped with a log line; missing keys keep the defaults, and impossible
// values (negative times, counts or sizes, a count above MaxCount, a life range given backwards)
// are put right.
//
//   <Emitter>
//   {
//      Name = sparkle
//      Texture = particle_dot.png
//      Blend = additive          // or alpha
//      Rate = 60                 // particles per second, 0 for one burst
//      Count = 30                // particles per cycle
//      Loop = 0
//      Life = 300, 700           // ms, shortest and longest
//      Speed = 40, 120           // pixels per second
//      Direction = 270           // degrees, clockwise from the right
//      Spread = 360              // degrees
//      Gravity = 0, 200          // pixels per second squared
//      Size = 12, 2              // pixels at birth and death
//      ColorFrom = 255, 255, 200, 255
//      ColorTo = 255, 120, 0, 0
//   }
std::vector<ParticleEmitterSettings> ReadParticleEffects(const std::string& text);
