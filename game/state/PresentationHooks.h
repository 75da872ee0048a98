#pragma once

#include <string>

#include "engine/graphics/Point.h"

// The sounds and effects game state asks for. Game rules never play or show anything themselves:
// the play layer installs an implementation over the sound manager and the effect host. This base
// plays and shows nothing, which is all there is until those are in.
class PresentationHooks {
 public:
  virtual ~PresentationHooks() = default;
  // Loads the sound file and plays it at once.
  virtual void PlaySound(const std::string& /*fileName*/) {}
  // The same after a delay in ms, counted on the sound manager's clock.
  virtual void PlaySoundDelayed(const std::string& /*fileName*/, float /*delayMs*/) {}
  // A particle emitter at a screen position, on an effect layer, scaled to the cell size and
  // running until the emitter stops.
  virtual void SpawnCellParticles(const std::string& /*emitterName*/, Point /*position*/, int /*layer*/) {}
  // The effect of a star (1..3) being reached, on the in-level score bar.
  virtual void SpawnFieldStarFX(int /*star*/) {}
};
