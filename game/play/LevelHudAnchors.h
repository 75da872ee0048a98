#pragma once

#include "engine/graphics/Point.h"
#include "game/play/HudAnchors.h"

// The places of the in-level HUD that effects start from and burst at, in the in-level scene
// (GameSceneInstance, or RunAutoTestSceneInstance while the automatic player runs): the glows of
// the two bonus meters, where earned fireballs and wildcards fly out of, and the stars of the score
// bar as the HUD last drew them. A meter the layout lacks falls back to the field's centre. The
// scene installs the one instance, InLevelHudAnchors (GameServices.h), when a level starts.
class LevelHudAnchors : public HudAnchors {
 public:
  Point BombMeterPosition() override;
  Point WildcardMeterPosition() override;
  // Star 1..3; (0, 0) for any other.
  Point StarPosition(int star) override;

 private:
  Point MeterPosition(const char* glow);
};
