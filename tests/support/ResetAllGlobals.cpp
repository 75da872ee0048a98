#include "tests/support/ResetAllGlobals.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"

void ResetAllGlobals() {
  ResetGameServices();
  ResetEngineServices();
}
