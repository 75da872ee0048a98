#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsRecording.h"
#include "tests/game/state/SavedGameTest.h"

// Progression as the game runs it: game state's seams served by the statistics and achievements,
// every achievement kind created, on a saved game's clock and folders.
class ProgressionTest : public SavedGameTest {
 protected:
  ProgressionTest() {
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
};
