#pragma once

#include <vector>

#include "engine/fx/PSFX.h"
#include "engine/graphics/Point.h"

class Sprite;

// An animated sprite moving along straight segments through its points, at an even speed. A
// looping one runs until Finish.
class LinearInterpolationFX : public PSFX {
 public:
  bool IsFinished() override;
  void Finish() override;
  void Update() override;
  // Nothing without a sprite.
  void Draw() override;

  std::vector<Point> Points;
  // Width and height in pixels.
  Point Size;
  // Not owned: sprites belong to the sprite registry.
  ::Sprite* Sprite = nullptr;
  bool Loop = false;
  bool FlipX = false;
  // The animation runs at the sprite's own pace rather than once over the effect.
  bool RealTime = false;
};
