#include "tests/support/ResetAllGlobals.h"

#include "engine/EngineServices.h"

void ResetAllGlobals() { ResetEngineServices(); }
