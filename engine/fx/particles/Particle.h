#pragma once

#include "engine/graphics/Point.h"

// One particle in flight. Positions are screen pixels, velocities pixels per second.
struct Particle {
  Point Position;
  Point Velocity;
  float AgeMs = 0;
  float LifeMs = 0;
  // The emitter's scale at birth; it multiplies the size.
  float Scale = 1;

  // 0 at birth, 1 at death.
  float LifeShare() const { return LifeMs > 0 ? AgeMs / LifeMs : 1.0f; }
};
