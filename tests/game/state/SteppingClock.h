#pragma once

#include "engine/platform/SteppingClock.h"
