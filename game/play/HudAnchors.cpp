/*
 * Chooses the fallback place at call time and forwards the two meter functions to the installed
 * GameHudAnchors, which must be set before either is called.
 */
#include "game/play/HudAnchors.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldFlights.h"

Point HudAnchors::Fallback() {
  if (CurrentField) return FieldCentre(*CurrentField);
  return {Graphics.ScreenWidth / 2, Graphics.ScreenHeight / 2};
}

Point GetBombMeterPosition() { return GameHudAnchors->BombMeterPosition(); }

Point GetWildcardMeterPosition() { return GameHudAnchors->WildcardMeterPosition(); }
