#include "tests/support/ResetAllGlobals.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "social/SocialServices.h"

void ResetAllGlobals() {
  ResetSocialServices();
  ResetGameServices();
  ResetEngineServices();
}
