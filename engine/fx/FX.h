#pragma once

#include "engine/fx/BezierSplineFX.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class Texture;

// A textured quad flying along a spline, turning and scaling over its duration; its emitter turns
// with it. Game effects derive from it to change the scale and colour over time.
class FX : public BezierSplineFX {
 public:
  void Update() override;
  // Nothing without a texture.
  void Draw() override;

  virtual float CurrentScale();
  virtual Color CurrentColor();

  // Width and height in pixels at scale 1.
  Point Size;
  // Not owned: textures belong to the texture registry.
  ::Texture* Texture = nullptr;
  // Texture coordinates relative to the whole image.
  Rect UV;
  // Degrees, clockwise on the screen.
  float AngleFrom = 0;
  float AngleTo = 0;
  float ScaleFrom = 1;
  float ScaleTo = 1;

 private:
  float CurrentAngle() const;
};
