/*
 * Counts the time down first, so the emitter gets the position of the new progress.
 */
#include "engine/fx/BezierSplineFX.h"

#include "engine/fx/particles/ParticleEmitter.h"

void BezierSplineFX::Update() {
  FXBase::Update();
  if (Emitter) Emitter->Position = PointAt(Progress());
}
