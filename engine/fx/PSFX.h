#pragma once

#include "engine/fx/FXBase.h"
#include "engine/graphics/Point.h"

class ParticleEmitter;

// An effect that may carry a particle emitter of the kit. The emitter is held while the effect
// lives and interrupted when it goes, so the particles already emitted fade out uncut.
class PSFX : public virtual FXBase {
 public:
  PSFX() = default;
  ~PSFX() override;
  PSFX(const PSFX&) = delete;
  PSFX& operator=(const PSFX&) = delete;

  // With an emitter and no duration the effect lasts until the emitter turns idle.
  bool IsFinished() override;

  // Takes the emitter onto this effect's layer and runs it from its beginning at the position
  // (screen pixels) and scale.
  void Start(float scale, ParticleEmitter* emitter, const Point& position);

  // Not owned: emitters belong to the particle kit.
  ParticleEmitter* Emitter = nullptr;

 private:
  void LetEmitterGo();
};
