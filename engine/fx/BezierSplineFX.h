#pragma once

#include "engine/fx/BezierSpline.h"
#include "engine/fx/PSFX.h"

// An effect that moves along a spline over its duration, taking its emitter along. Draws nothing
// itself; TextFX and FX draw along the same path.
class BezierSplineFX : public BezierSpline, public virtual PSFX {
 public:
  void Update() override;
};
