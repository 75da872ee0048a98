#include "engine/fx/PSFX.h"

#include "engine/fx/particles/ParticleEmitter.h"

PSFX::~PSFX() { LetEmitterGo(); }

bool PSFX::IsFinished() {
  if (Emitter && Duration == 0) return Emitter->IsIdle();
  return TimeLeft <= 0;
}

void PSFX::Start(float scale, ParticleEmitter* emitter, const Point& position) {
  if (emitter != Emitter) LetEmitterGo();
  Emitter = emitter;
  if (!Emitter) return;
  Emitter->Held = true;
  Emitter->Layer = Layer;
  // An interrupted emitter is not stopped, so the particles of its last use still fade out.
  if (!Emitter->IsInterrupted()) Emitter->Stop();
  Emitter->Restart();
  Emitter->Position = position;
  Emitter->Scale = scale;
}

void PSFX::LetEmitterGo() {
  if (!Emitter) return;
  Emitter->Interrupt();
  Emitter->Held = false;
  Emitter = nullptr;
}
