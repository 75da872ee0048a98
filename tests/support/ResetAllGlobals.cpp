/*
 * Runs the four libraries' own resets in a fixed order, from social down to engine.
 */
#include "tests/support/ResetAllGlobals.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

void ResetAllGlobals() {
  ResetSocialServices();
  ResetMetaServices();
  ResetGameServices();
  ResetEngineServices();
}
