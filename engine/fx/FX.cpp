/*
 * Advances the spline movement and the emitter's turning on update, and draws the quad from the
 * same progress. Angle, scale and position are derived afresh from Progress() at each use, so only
 * the emitter's direction accumulates.
 */
#include "engine/fx/FX.h"

#include <cmath>
#include <numbers>

#include "engine/EngineServices.h"
#include "engine/fx/particles/ParticleEmitter.h"

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

void FX::Update() {
  // Must come first: CurrentAngle below reads the progress this call advances.
  BezierSplineFX::Update();
  // Added on every update, so the emitter keeps turning faster as the effect goes on.
  if (Emitter && AngleFrom != AngleTo) Emitter->Direction += CurrentAngle() * RadiansPerDegree;
}

void FX::Draw() {
  if (!Texture) return;
  Point centre = PointAt(Progress());
  // Asked through the virtual method, so a derived effect's scale resizes the quad around its
  // unchanged centre.
  float scale = CurrentScale();
  float halfWidth = Size.x * scale / 2;
  float halfHeight = Size.y * scale / 2;
  Graphics.BindTexture(Texture);
  Graphics.DrawQuadRotated({centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight},
                           CurrentAngle(), UV, CurrentColor());
}

float FX::CurrentScale() { return std::lerp(ScaleFrom, ScaleTo, Progress()); }

Color FX::CurrentColor() { return Color::White; }

float FX::CurrentAngle() const { return std::lerp(AngleFrom, AngleTo, Progress()); }
