#pragma once

#include "engine/graphics/Point.h"

// The places on the in-level HUD that effects start from and burst at: the two bonus meters that
// fireballs and wildcards fly out of, and the score bar's three stars. The in-level scene installs
// an implementation over its layout (GameHudAnchors); this base puts them all at the field's
// centre, or the screen's without a field.
class HudAnchors {
 public:
  virtual ~HudAnchors() = default;

  virtual Point BombMeterPosition() { return Fallback(); }
  virtual Point WildcardMeterPosition() { return Fallback(); }
  // Star 1..3.
  virtual Point StarPosition(int /*star*/) { return Fallback(); }

 protected:
  static Point Fallback();
};

// Where fireball and wildcard flights start.
Point GetBombMeterPosition();
Point GetWildcardMeterPosition();
