#pragma once

#include "engine/fx/PSFX.h"
#include "engine/graphics/Rect.h"

class Sprite;

// An animated sprite standing in a rectangle, turned by an angle. A looping one runs until Finish.
class SpriteFX : public PSFX {
 public:
  bool IsFinished() override;
  void Finish() override;
  void Update() override;
  // Nothing without a sprite.
  void Draw() override;

  ::Rect Rect;
  // Degrees, clockwise on the screen.
  float Angle = 0;
  // Not owned: sprites belong to the sprite registry.
  ::Sprite* Sprite = nullptr;
  bool Loop = false;
};
