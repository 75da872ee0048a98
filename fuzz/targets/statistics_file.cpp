#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/SaveReadBack.h"
#include "game/GameServices.h"
#include "meta/statistics/StatisticsFile.h"

namespace {

// Both files are saved together whenever a level is left.
void Save() { GameStatistics->SaveStatistics(); }

}  // namespace

// "statistics.txt" (plain text; the game keeps it scrambled) read at start-up, and its save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile(StatisticsFileName, FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  LoadStatistics();
  CheckSaveReadsBack(StatisticsFileName, LoadStatistics, Save);
  return 0;
}
