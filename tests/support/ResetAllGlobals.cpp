#include "tests/support/ResetAllGlobals.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"

void ResetAllGlobals() {
  ResetMetaServices();
  ResetGameServices();
  ResetEngineServices();
}
