#pragma once

#include "engine/gui/Button.h"

// A button that switches between off and on (Highlighted) with every click. It never takes a
// press for itself, so the press still reaches what lies below it.
class StateButton : public virtual Button {
 public:
  StateButton(const Point& centre, const Point& size);

  // A new state button without textures (the caller sets them) added to the GUI registry.
  static StateButton* Create(const Point& centre, const Point& size);

  bool TouchDown(float x, float y) override;
  bool TouchMove(float x, float y) override;
  bool TouchUp(float x, float y) override;
};
