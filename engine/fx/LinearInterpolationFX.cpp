/*
 * Counts down, looping if asked, and places both the sprite and the emitter by the same progress
 * along the polyline. The sprite's frame is chosen separately, from elapsed time or from progress.
 */
#include "engine/fx/LinearInterpolationFX.h"

#include <cmath>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/fx/PointAlongPolyline.h"
#include "engine/fx/particles/ParticleEmitter.h"
#include "engine/graphics/Sprite.h"

bool LinearInterpolationFX::IsFinished() { return !Loop && TimeLeft <= 0; }

void LinearInterpolationFX::Finish() {
  FXBase::Finish();
  // Without this a looping effect would ignore the spent time and never report itself finished.
  Loop = false;
}

void LinearInterpolationFX::Update() {
  CountDown(Loop);
  if (Emitter) Emitter->Position = PointAlongPolyline(Points, Progress());
}

void LinearInterpolationFX::Draw() {
  if (!Sprite) return;
  float period = static_cast<float>(Sprite->Time);
  // With a period of 1000, 2500 ms elapsed give frame time 500 in real time; otherwise progress
  // 0.25 gives 250. The period check keeps fmod from dividing by zero.
  float frameTime = RealTime ? (period > 0 ? std::fmod(Duration - TimeLeft, period) : 0) : period * Progress();
  Rect uv;
  Sprite->FrameUV(static_cast<int>(frameTime), uv);
  if (FlipX) std::swap(uv.left, uv.right);
  Graphics.BindTexture(Sprite->SpriteTexture);
  Graphics.DrawQuadCentered(PointAlongPolyline(Points, Progress()), Size, uv, Color::White);
}
