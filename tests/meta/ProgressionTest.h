#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "meta/StatisticsRecording.h"
#include "tests/support/MountedFolders.h"

// Progression as the game runs it: game state's seams served by the statistics and achievements,
// every achievement kind created, a clock past 2038 and fresh data and per-user folders.
class ProgressionTest : public testing::Test {
 protected:
  static constexpr std::int64_t Now = 4102444800;

  ProgressionTest() {
    clock.Set(Now);
    GameClock = &clock;
    folders.Mount();
    InstallMetaServices();
    CreateAchievements();
  }

  // The state of a listed goal; -1 when no kind lists it.
  static int StateOf(int id) {
    std::vector<ProgressRecord> records;
    AchievementManagerInstance.CollectProgress(records);
    for (const ProgressRecord& record : records) {
      if (record.Id == id) return record.State;
    }
    return -1;
  }

  static void RecordChains(int length, int count) {
    for (int i = 0; i < count; ++i) RecordChain(length, {});
  }

  FakeClock clock;
  MountedFolders folders;
};
