/*
 * Shows a sprite in a fixed rectangle, with the emitter put at its centre on each update. The
 * countdown drives both the lifetime and the choice of frame.
 */
#include "engine/fx/SpriteFX.h"

#include <cmath>

#include "engine/EngineServices.h"
#include "engine/fx/particles/ParticleEmitter.h"
#include "engine/graphics/Sprite.h"

bool SpriteFX::IsFinished() { return !Loop && TimeLeft <= 0; }

void SpriteFX::Finish() {
  FXBase::Finish();
  Loop = false;
}

void SpriteFX::Update() {
  CountDown(Loop);
  if (Emitter) Emitter->Position = Rect.Center();
}

void SpriteFX::Draw() {
  if (!Sprite) return;
  // A looping sprite gets the remaining milliseconds themselves. Otherwise one run is spread over
  // the effect: progress 0.25 of a Time of 800 gives 200.
  int frameTime = Loop ? static_cast<int>(std::fabs(TimeLeft)) : static_cast<int>(Progress() * Sprite->Time);
  ::Rect uv;
  Sprite->FrameUV(frameTime, uv);
  Graphics.BindTexture(Sprite->SpriteTexture);
  Graphics.DrawQuadRotated(Rect, Angle, uv, Color::White);
}
