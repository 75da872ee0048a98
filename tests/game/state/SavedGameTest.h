#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "tests/support/MountedFolders.h"

// A game whose clock stands at 2040-01-01, past the 32-bit Unix time limit, and whose data and
// per-user folders are fresh temporary ones.
class SavedGameTest : public testing::Test {
 protected:
  static constexpr std::int64_t Now = 2208988800;

  SavedGameTest() {
    clock.Set(Now);
    GameClock = &clock;
    folders.Mount();
  }

  FakeClock clock;
  MountedFolders folders;
};
